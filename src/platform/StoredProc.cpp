/*
 * Each run prepares the procedure call afresh and keeps its output columns as name and value
 * pairs, which ParamByName then searches.
 */
#include "StoredProc.h"

#include "Database.h"
#include "DbError.h"
#include "SqlStatement.h"
#include "Transaction.h"

void StoredProc::ExecProc() {
    auto statement = database_->Prepare(QStringLiteral("EXECUTE PROCEDURE ") + StoredProcName, *transaction_);
    Row row;
    statement->Execute(*transaction_, {}, &row);
    // Reached only once Execute has returned, so a run that throws leaves the previous outputs in
    // place.
    outputs_.clear();
    for (std::size_t i = 0; i < statement->Columns().size(); ++i)
        outputs_.emplace_back(statement->Columns()[i].Name, i < row.size() ? row[i] : FieldValue());
}

FieldValue StoredProc::ParamByName(const QString& name) const {
    for (const auto& [n, v] : outputs_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    throw DbError::Internal(QStringLiteral("Parameter '%1' not found").arg(name));
}

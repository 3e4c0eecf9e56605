/*
 * Writes a dataset's changes through one statement for each kind of change. Apply fills the
 * parameters from the dataset's fields and runs the statement, starting the transaction if it
 * isn't active. The update transaction, when set, takes precedence over the dataset's, and only it
 * is ever committed or rolled back here.
 */
#include "IBUpdateSQLW.h"

#include "Database.h"
#include "DbError.h"
#include "Query.h"
#include "Transaction.h"

namespace {
// The three statements must name the same savepoint. ONLY releases this one without those set
// after it.
const char* const Savepoint = "SAVEPOINT EWIDAR_CHANGE";
const char* const UndoSavepoint = "ROLLBACK TO SAVEPOINT EWIDAR_CHANGE";
const char* const ReleaseSavepoint = "RELEASE SAVEPOINT EWIDAR_CHANGE ONLY";
} // namespace

TIBUpdateSQLW::TIBUpdateSQLW() = default;
TIBUpdateSQLW::~TIBUpdateSQLW() = default;

void TIBUpdateSQLW::SetUpdateTransaction(Transaction* transaction) {
    updateTransaction_ = transaction;
    for (auto& q : queries_)
        if (q)
            BindQuery(*q);
}

Transaction* TIBUpdateSQLW::RunTransaction() const {
    if (updateTransaction_)
        return updateTransaction_;
    return dataset_ ? dataset_->GetTransaction() : nullptr;
}

// Database and transaction are chosen by the same rule, so a statement isn't paired with the
// database of the other source.
void TIBUpdateSQLW::BindQuery(Query& query) {
    query.SetDatabase(updateTransaction_ ? updateTransaction_->DefaultDatabase()
                                         : (dataset_ ? dataset_->GetDatabase() : nullptr));
    query.SetTransaction(RunTransaction());
}

// The text is kept even when no query exists yet; GetQuery picks it up on first use.
void TIBUpdateSQLW::SQLChanged(UpdateKind kind, const QStringList& lines) {
    sql_[std::size_t(kind)] = lines;
    if (auto& q = queries_[std::size_t(kind)])
        q->SetSQL(lines);
}

Query& TIBUpdateSQLW::GetQuery(UpdateKind kind) {
    auto& q = queries_[std::size_t(kind)];
    if (!q) {
        q = std::make_unique<Query>();
        q->Name = QStringLiteral("UpdateSQL");
        q->SetSQL(sql_[std::size_t(kind)]);
        BindQuery(*q);
    }
    return *q;
}

void TIBUpdateSQLW::SetParams(UpdateKind kind) {
    if (!dataset_)
        return;
    Query& query = GetQuery(kind);
    for (const QString& param : query.ParamNames()) {
        QString name = param;
        bool old = false;
        // OLD_ID, in any letter case, takes the old value of field ID; plain ID takes its current
        // value.
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            name = name.mid(4);
            old = true;
        }
        const int index = dataset_->FieldIndex(name);
        if (index < 0)
            continue; // a parameter without such a field is left as it is
        Field field(dataset_, index);
        query.ParamByName(param) = old ? field.OldValue() : field.Value();
    }
}

void TIBUpdateSQLW::Apply(UpdateKind kind) {
    SetParams(kind);
    ExecSQL(kind);
}

void TIBUpdateSQLW::ExecSQL(UpdateKind kind) {
    Query& query = GetQuery(kind);
    Transaction* transaction = RunTransaction();
    if (!transaction)
        throw DbError::Internal(QStringLiteral("Transaction not assigned"));
    if (!transaction->InTransaction())
        transaction->StartTransaction();
    // Bound again on each run, since SetDataSet doesn't touch queries already made.
    BindQuery(query);
    Database& database = *query.GetDatabase();
    // An insert either adds its one row or fails as a whole; a modify or delete can
    // touch several rows and so runs under a savepoint that can undo it.
    const bool guarded = kind != UpdateKind::Insert;
    const bool commitAfter = updateTransaction_ && AutoCommit;
    try {
        if (guarded)
            database.ExecuteImmediate(*transaction, Savepoint);
        // Counted before the run, so a statement that fails counts too.
        ++executed_;
        const std::uint64_t rows = query.ExecSQL();
        // A modify that hits 3 rows is undone and throws with RowGone() false; one that hits 0
        // throws with RowGone() true.
        if (rows != 1) {
            if (guarded)
                database.ExecuteImmediate(*transaction, UndoSavepoint);
            throw UpdateFailed(rows);
        }
        if (guarded)
            database.ExecuteImmediate(*transaction, ReleaseSavepoint);
    } catch (...) {
        // Covers UpdateFailed as well as database errors. In the dataset's own transaction nothing
        // is rolled back here: ending it is left to the caller.
        if (commitAfter && transaction->InTransaction())
            transaction->Rollback();
        throw;
    }
    if (commitAfter)
        transaction->Commit();
}

#include "Query.h"

#include "Database.h"
#include "DbError.h"
#include "IBUpdateSQLW.h"
#include "Transaction.h"

Query::~Query() {
    cursor_.reset();
    if (transaction_)
        transaction_->RemoveDataset(this);
}

void Query::SetTransaction(Transaction* transaction) {
    if (transaction_ == transaction)
        return;
    if (transaction_)
        transaction_->RemoveDataset(this);
    transaction_ = transaction;
    if (transaction_) {
        transaction_->AddDataset(this);
        if (!database_)
            database_ = transaction_->DefaultDatabase();
    }
}

void Query::TransactionGone(Transaction* transaction) {
    if (transaction_ == transaction) {
        Close();
        transaction_ = nullptr;
    }
}

void Query::SetSQL(const QStringList& lines) {
    Close();
    sql_ = lines;
    params_.clear();
    paramNames_.reset();
    parsed_.reset();
}

void Query::AddSQL(const QString& line) {
    Close();
    sql_.append(line);
    paramNames_.reset();
    parsed_.reset();
}

const QStringList& Query::ParamNames() {
    if (!paramNames_) {
        if (!parsed_)
            parsed_ = ParseParams(sql_.join(u'\n'));
        paramNames_ = parsed_->ParamNames;
    }
    return *paramNames_;
}

FieldValue& Query::ParamByName(const QString& name) {
    const QString upper = name.toUpper();
    for (auto& [n, v] : params_)
        if (n == upper)
            return v;
    if (!ParamNames().contains(upper))
        throw DbError(QStringLiteral("Parameter '%1' not found").arg(name));
    params_.emplace_back(upper, FieldValue());
    return params_.back().second;
}

std::vector<FieldValue> Query::Arguments(const QStringList& names) {
    std::vector<FieldValue> args;
    args.reserve(std::size_t(names.size()));
    for (const QString& n : names) {
        FieldValue value;
        for (const auto& [pn, pv] : params_)
            if (pn == n) {
                value = pv;
                break;
            }
        args.push_back(std::move(value));
    }
    return args;
}

void Query::PrepareRun() {
    if (!database_)
        throw DbError(QStringLiteral("%1: Database not assigned").arg(Name));
    if (!transaction_)
        throw DbError(QStringLiteral("%1: Transaction not assigned").arg(Name));
    database_->EnsureConnected(); // may end the transaction with a lost connection
    if (!transaction_->InTransaction())
        transaction_->StartTransaction();
}

std::shared_ptr<SqlStatement> Query::Prepared() {
    if (!parsed_)
        parsed_ = ParseParams(sql_.join(u'\n'));
    return database_->Prepare(*parsed_, *transaction_);
}

void Query::Open() {
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(*this);
    PrepareRun();
    auto statement = Prepared();
    const std::vector<FieldValue> args = Arguments(statement->ParamNames());
    std::vector<Row> rows;
    if (PacketRecords > 0) {
        auto cursor = statement->OpenCursor(*transaction_, args);
        cursor->Fetch(rows, PacketRecords);
        if (!cursor->AtEnd())
            cursor_ = std::move(cursor);
    } else {
        rows = statement->Select(*transaction_, args);
    }
    Activate(statement->Columns(), std::move(rows));
}

void Query::Close() {
    // The cursor goes first: it may not outlive the transaction that is about to end.
    cursor_.reset();
    Dataset::Close();
}

int Query::FetchRows(int count) {
    if (cursor_ && database_)
        database_->EnsureConnected(); // a lost connection closes this dataset
    if (!cursor_)
        return 0;
    const int fetched = cursor_->Fetch(rows_, count);
    if (cursor_->AtEnd())
        cursor_.reset();
    return fetched;
}

std::uint64_t Query::ExecSQL() {
    PrepareRun();
    auto statement = Prepared();
    rowsAffected_ = statement->Execute(*transaction_, Arguments(statement->ParamNames()));
    return rowsAffected_;
}

void Query::ApplyPost(DatasetState state) {
    if (UpdateObject)
        UpdateObject->Apply(state == DatasetState::Insert ? UpdateKind::Insert : UpdateKind::Modify);
}

void Query::ApplyDelete() {
    if (UpdateObject)
        UpdateObject->Apply(UpdateKind::Delete);
}

Table::Table() {
    PacketRecords = 100; // a few screens of a grid
}

Table::~Table() = default;

void Table::Open() {
    if (Active())
        return;
    // Each row with its record version, against which a change is written back.
    QStringList lines{QStringLiteral("select %1.*, %1.%2 from %1").arg(TableName, RecordVersion)};
    if (!OrderFields.isEmpty())
        lines.append(QStringLiteral("order by %1").arg(OrderFields.join(QStringLiteral(", "))));
    if (sql_ != lines)
        SetSQL(lines);
    SetUniqueKey(KeyFields);
    Query::Open();
    if (!ownUpdate_)
        BuildUpdateObject();
}

bool Table::RefreshRow() {
    CheckActive();
    if (CurrentIndex() < 0)
        return false;
    QStringList keys;
    for (const QString& k : KeyFields)
        keys << k + QStringLiteral(" = :") + k;
    Query fresh(database_, transaction_);
    fresh.SetSQL({QStringLiteral("select %1.*, %1.%2 from %1").arg(TableName, RecordVersion),
                  QStringLiteral("where ") + keys.join(QStringLiteral(" and "))});
    const std::vector<FieldValue> values = UniqueKeyOf(CurrentIndex());
    for (int k = 0; k < KeyFields.size(); ++k)
        fresh.ParamByName(KeyFields[k]) = values[std::size_t(k)];
    fresh.Open();
    if (fresh.IsEmpty()) {
        RemoveCurrentRow();
        return false;
    }
    Row row;
    row.reserve(std::size_t(FieldCount()));
    for (int f = 0; f < FieldCount(); ++f)
        row.push_back(fresh.FieldByName(FieldDefAt(f).Name).Value());
    ReplaceCurrentRow(std::move(row));
    return true;
}

void Table::BuildUpdateObject() {
    QStringList columns, values, sets, keys;
    for (const FieldDef& def : defs_) {
        if (def.Name == RecordVersion)
            continue;
        columns << def.Name;
        values << u':' + def.Name;
        sets << def.Name + QStringLiteral(" = :") + def.Name;
    }
    for (const QString& k : KeyFields)
        keys << k + QStringLiteral(" = :OLD_") + k;
    const QString where = QStringLiteral("where ") + keys.join(QStringLiteral(" and "));
    ownUpdate_ = std::make_unique<TIBUpdateSQLW>();
    ownUpdate_->AutoCommit = WriteTransaction != nullptr;
    ownUpdate_->SetUpdateTransaction(WriteTransaction);
    // A row changed by someone else since it was read has another record version: the
    // change touches no row and fails. A row this table added itself has none to compare.
    ownUpdate_->SetModifySQL({QStringLiteral("update %1 set").arg(TableName), sets.join(QStringLiteral(", ")),
                              where + QStringLiteral(" and %1 = coalesce(:OLD_%1, %1)").arg(RecordVersion)});
    ownUpdate_->SetInsertSQL(
        {QStringLiteral("insert into %1 (%2)").arg(TableName, columns.join(QStringLiteral(", "))),
         QStringLiteral("values (%1)").arg(values.join(QStringLiteral(", ")))});
    ownUpdate_->SetDeleteSQL({QStringLiteral("delete from %1").arg(TableName), where});
    ownUpdate_->SetDataSet(this);
    UpdateObject = ownUpdate_.get();
}

#include "Query.h"

#include "Database.h"
#include "DbError.h"
#include "IBUpdateSQLW.h"
#include "Transaction.h"
#include "Win1250.h"

#include <algorithm>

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

int Query::FetchRows(int count, std::vector<Row>& into) {
    if (cursor_ && database_)
        database_->EnsureConnected(); // a lost connection closes this dataset
    if (!cursor_)
        return 0;
    const int fetched = cursor_->Fetch(into, count);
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

QString Table::SelectRows() const {
    // Each row with its record version, against which a change is written back.
    return QStringLiteral("select %1.*, %1.%2 from %1").arg(TableName, RecordVersion);
}

void Table::Open() {
    if (Active())
        return;
    rowsBefore_ = false;
    QStringList lines{SelectRows()};
    if (!OrderFields.isEmpty())
        lines.append(QStringLiteral("order by %1").arg(OrderFields.join(QStringLiteral(", "))));
    if (sql_ != lines)
        SetSQL(lines);
    SetUniqueKey(KeyFields);
    Query::Open();
    if (OrderColumn() >= 0 && !KeyFields.isEmpty()) {
        // Prepared now, so that the first keystroke of a search does not wait for it.
        database_->Prepare(SearchText(), *transaction_);
        database_->Prepare(ReadFromText(), *transaction_);
    }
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
    fresh.SetSQL({SelectRows(), QStringLiteral("where ") + keys.join(QStringLiteral(" and "))});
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

QString Table::SearchText() const {
    return QStringLiteral("select first 20 %1, %2 from %3 where %2 >= :FROM order by %4")
        .arg(KeyFields.join(QStringLiteral(", ")), OrderFields.front(), TableName)
        .arg(KeyFields.size() + 1);
}

QString Table::ReadFromText() const {
    return SelectRows() + QStringLiteral(" where %1 >= :FROM order by %1").arg(OrderFields.front());
}

int Table::OrderColumn() const {
    return OrderFields.size() == 1 ? FieldIndex(OrderFields.front()) : -1;
}

namespace {
bool SameFields(const QStringList& a, const QStringList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const QString& x, const QString& y) {
        return x.compare(y, Qt::CaseInsensitive) == 0;
    });
}
} // namespace

std::optional<bool> Table::LocateByIndex(const QStringList& keyFields, const std::vector<FieldValue>& values,
                                         LocateOptions options) {
    const int order = OrderColumn();
    if (order < 0 || KeyFields.isEmpty() || values.size() != std::size_t(keyFields.size()))
        return std::nullopt;
    const QString& orderField = OrderFields.front();
    QStringList where;
    for (const QString& k : KeyFields)
        where << k + QStringLiteral(" = :") + k;
    if (!options.CaseInsensitive && !options.PartialKey && SameFields(keyFields, KeyFields)) {
        const int at = PositionOfKey(values);
        if (at >= 0) {
            SetCurrentIndex(at);
            return true;
        }
        if (!HasMoreRows() && !rowsBefore_)
            return false; // every row is read, and none has that key
        PrepareRun();
        const auto found = database_
                               ->Prepare(QStringLiteral("select %1 from %2 where %3")
                                             .arg(orderField, TableName, where.join(QStringLiteral(" and "))),
                                         *transaction_)
                               ->Select(*transaction_, values);
        return !found.empty() && MoveToKey(values, found.front().front());
    }
    if (options.CaseInsensitive && options.PartialKey && keyFields.size() == 1 &&
        keyFields.front().compare(orderField, Qt::CaseInsensitive) == 0 && values.front().IsString()) {
        const QString text = values.front().AsString();
        const int size = FieldDefAt(order).Size;
        if ((size > 0 && text.size() > size) || !Win1250::FirstUnencodable(text).isEmpty())
            return false; // no stored name begins with a longer text, or has such a character
        // Under the table's collation, letters compare case aside and a small letter sorts
        // before its capital: the small-letter text sorts before every name it begins, and
        // after every row before the first of them. So the first match is the first row at
        // least that text (a few more are looked at, for characters the collation and the
        // comparison here see apart).
        const FieldValue from = text.toLower();
        PrepareRun();
        const auto rows = database_->Prepare(SearchText(), *transaction_)->Select(*transaction_, {from});
        const std::size_t nameAt = std::size_t(KeyFields.size());
        for (const Row& row : rows)
            if (Matches(row[nameAt], values.front(), options))
                return MoveToKey(Row(row.begin(), row.begin() + std::ptrdiff_t(nameAt)), from);
        return false;
    }
    return std::nullopt;
}

bool Table::MoveToKey(const std::vector<FieldValue>& key, const FieldValue& from) {
    if (const int at = PositionOfKey(key); at >= 0) {
        SetCurrentIndex(at);
        return true;
    }
    if (from.IsNull()) { // rows without a value come first
        if (rowsBefore_)
            ReadFromTop();
        int at = PositionOfKey(key);
        while (at < 0 && FetchMore() > 0)
            at = PositionOfKey(key);
        if (at >= 0)
            SetCurrentIndex(at);
        return at >= 0;
    }
    // The rows are read afresh from the first one at least `from`; the rows before it are
    // read when they are needed.
    auto statement = database_->Prepare(ReadFromText(), *transaction_);
    auto cursor = statement->OpenCursor(*transaction_, {from});
    std::vector<Row> rows;
    std::vector<int> keyColumns;
    for (const QString& k : KeyFields)
        keyColumns.push_back(FieldIndex(k));
    const auto isKey = [&](const Row& row) {
        for (std::size_t k = 0; k < key.size(); ++k)
            if (row[std::size_t(keyColumns[k])].AsString() != key[k].AsString())
                return false;
        return true;
    };
    // About a grid's worth: the rest comes on demand, and a keystroke should not wait for it.
    const int packet = std::max(1, (PacketRecords > 0 ? PacketRecords : 100) / 3);
    std::size_t at = 0;
    for (;;) {
        const std::size_t before = rows.size();
        cursor->Fetch(rows, packet);
        const auto it = std::find_if(rows.begin() + std::ptrdiff_t(before), rows.end(), isKey);
        if (it != rows.end()) {
            at = std::size_t(it - rows.begin());
            break;
        }
        if (cursor->AtEnd())
            return false; // gone since it was found
    }
    if (rows.size() - at < std::size_t(packet) && !cursor->AtEnd())
        cursor->Fetch(rows, packet); // and as many after the row found
    cursor_ = cursor->AtEnd() ? nullptr : std::move(cursor);
    rowsBefore_ = true;
    startsAt_ = rows.front()[std::size_t(OrderColumn())];
    ReplaceRows(std::move(rows), static_cast<int>(at));
    return true;
}

int Table::FetchRowsBefore(int count) {
    const int order = OrderColumn();
    if (!rowsBefore_ || order < 0 || startsAt_.IsNull()) {
        rowsBefore_ = false;
        return 0;
    }
    PrepareRun();
    const QString& orderField = OrderFields.front();
    const FieldValue first = startsAt_;
    // The value some rows back, then every row from it on in the table's order (whole
    // groups of equal values, so that the next read goes on where this one began). The
    // database sorts the rows before (its index runs forwards only), which costs about the
    // same for a few rows or many: they are read ten packets at a time.
    count *= 10;
    const auto back =
        database_
            ->Prepare(QStringLiteral("select first %1 %2 from %3 where %2 < :FIRST order by %2 desc")
                          .arg(count)
                          .arg(orderField, TableName),
                      *transaction_)
            ->Select(*transaction_, {first});
    std::vector<Row> rows;
    if (!back.empty()) {
        startsAt_ = back.back().front();
        rows =
            database_
                ->Prepare(SelectRows() +
                              QStringLiteral(" where %1 >= :LOW and %1 < :FIRST order by %1").arg(orderField),
                          *transaction_)
                ->Select(*transaction_, {startsAt_, first});
    }
    if (int(back.size()) < count) {
        auto empty =
            database_
                ->Prepare(SelectRows() + QStringLiteral(" where %1 is null").arg(orderField), *transaction_)
                ->Select(*transaction_, {});
        rows.insert(rows.begin(), std::make_move_iterator(empty.begin()),
                    std::make_move_iterator(empty.end()));
        rowsBefore_ = false;
    }
    return PrependRows(std::move(rows));
}

void Table::ReadFromTop() {
    Close();
    Open();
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

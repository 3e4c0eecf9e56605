#include "Query.h"

#include "CallBound.h"
#include "Database.h"
#include "DbError.h"
#include "IBUpdateSQLW.h"
#include "Transaction.h"
#include "Win1250.h"

#include <algorithm>
#include <functional>

namespace {
// The rows a search by the start of a name looks at, from the first one at least the
// text, for the first that begins with it.
constexpr std::size_t LookedAt = 20;
// How long the rows a search read answer the searches for longer texts typed after it:
// the time a quick typist takes for a name. A later search reads afresh, and so sees the
// changes others have saved meanwhile.
constexpr auto SearchReadFresh = std::chrono::seconds(3);

std::size_t ColumnOf(const std::vector<FieldDef>& columns, const QString& name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(QStringLiteral("Field '%1' not found").arg(name));
}

// Whether two values of the order column belong to one group of equal values, which a
// read from their value brings again. The database compares texts without their trailing
// blanks, and its collation may take letters as equal that differ here: where in doubt
// they are one group, which only asks for a few rows more.
bool SameGroup(const FieldValue& a, const FieldValue& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    if (!a.IsString() || !b.IsString())
        return a == b;
    const auto folded = [](QString text) {
        while (text.endsWith(u' '))
            text.chop(1);
        return text.toCaseFolded();
    };
    return folded(a.AsString()) == folded(b.AsString());
}
} // namespace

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

const ParsedSql& Query::Parsed() {
    if (parsed_)
        return *parsed_;
    constexpr std::size_t kept = 32;
    for (const auto& [lines, parsed] : parses_)
        if (lines == sql_) {
            parsed_ = parsed;
            return *parsed_;
        }
    parsed_ = std::make_shared<const ParsedSql>(ParseParams(sql_.join(u'\n')));
    if (parses_.size() >= kept)
        parses_.erase(parses_.begin());
    parses_.emplace_back(sql_, parsed_);
    return *parsed_;
}

const QStringList& Query::ParamNames() {
    if (!paramNames_)
        paramNames_ = Parsed().ParamNames;
    return *paramNames_;
}

FieldValue& Query::ParamByName(const QString& name) {
    const QString upper = name.toUpper();
    for (auto& [n, v] : params_)
        if (n == upper)
            return v;
    if (!ParamNames().contains(upper))
        throw DbError::Internal(QStringLiteral("Parameter '%1' not found").arg(name));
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
        throw DbError::Internal(QStringLiteral("%1: Database not assigned").arg(Name));
    if (!transaction_)
        throw DbError::Internal(QStringLiteral("%1: Transaction not assigned").arg(Name));
    database_->EnsureConnected(); // may end the transaction with a lost connection
    if (!transaction_->InTransaction())
        transaction_->StartTransaction();
}

std::shared_ptr<SqlStatement> Query::Prepared() {
    return database_->Prepare(Parsed(), *transaction_);
}

std::shared_ptr<SqlStatement> Query::PreparedToOpen() {
    if (Active())
        return nullptr;
    if (BeforeOpen)
        BeforeOpen(*this);
    PrepareRun();
    return Prepared();
}

void Query::OpenEmpty() {
    if (const auto statement = PreparedToOpen())
        Activate(statement->Columns(), {});
}

void Query::Open() {
    const auto statement = PreparedToOpen();
    if (!statement)
        return;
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
    const DbActivity doing(QStringLiteral("zapis danych"));
    if (UpdateObject)
        UpdateObject->Apply(state == DatasetState::Insert ? UpdateKind::Insert : UpdateKind::Modify);
}

void Query::ApplyDelete() {
    const DbActivity doing(QStringLiteral("usunięcie danych"));
    if (UpdateObject)
        UpdateObject->Apply(UpdateKind::Delete);
}

Table::Table() {
    // A maximized grid's screen of rows, the rest read as the grid is scrolled: a register
    // is opened before the main window shows, and its first rows are on the way.
    PacketRecords = 50;
}

Table::~Table() = default;

QString Table::SelectRows() const {
    // Each row with its record version, against which a change is written back.
    return QStringLiteral("select %1.*, %1.%2 from %1").arg(TableName, RecordVersion);
}

void Table::Open() {
    if (Active())
        return;
    OpenRows();
    PrepareSearch();
}

void Table::OpenRows() {
    if (Active())
        return;
    rowsBefore_ = false;
    // Opened anew (not read again from the top), the table may stand on another database.
    if (!reopening_)
        nameOrderKnown_ = false;
    QStringList lines{SelectRows()};
    if (!OrderFields.isEmpty())
        lines.append(QStringLiteral("order by %1").arg(OrderFields.join(QStringLiteral(", "))));
    if (sql_ != lines)
        SetSQL(lines);
    SetUniqueKey(KeyFields);
    if (ReadsBounded()) {
        // The first packet asked for as such; the rest is read on from where it ends.
        if (BeforeOpen)
            BeforeOpen(*this);
        PrepareRun();
        RunEnd end;
        end.AtEnd = false;
        std::vector<Row> rows = ReadOn(PacketRecords, end);
        readOn_ = std::move(end);
        Activate(database_->Prepare(FirstRowsText(), *transaction_)->Columns(), std::move(rows));
    } else {
        Query::Open();
    }
    if (!ownUpdate_)
        BuildUpdateObject();
}

void Table::Close() {
    readOn_ = {};
    searchRead_.reset();
    Query::Close();
}

void Table::ApplyPost(DatasetState state) {
    searchRead_.reset(); // the rows the last search read may be changed by this
    Query::ApplyPost(state);
}

void Table::ApplyDelete() {
    searchRead_.reset();
    Query::ApplyDelete();
}

bool Table::ReadsBounded() const {
    return PacketRecords > 0 && OrderFields.size() == 1 && !KeyFields.isEmpty();
}

QString Table::FirstRowsText() const {
    return QStringLiteral("select first :COUNT %1.*, %1.%2 from %1 order by %3")
        .arg(TableName, RecordVersion, OrderFields.front());
}

QString Table::ReadOnText() const {
    return QStringLiteral("select first :COUNT %1.*, %1.%2 from %1 where %3 >= :FROM order by %3")
        .arg(TableName, RecordVersion, OrderFields.front());
}

std::vector<Row> Table::ReadOn(int count, RunEnd& end) {
    // The rows of the last group read come again from its value, in the order the index
    // keeps equal values in: they are asked for beside the rows wanted, and left out.
    const int asked = count + static_cast<int>(end.Tail.size());
    const auto statement =
        database_->Prepare(end.Last.IsNull() ? FirstRowsText() : ReadOnText(), *transaction_);
    std::vector<FieldValue> args{FieldValue(asked)};
    if (!end.Last.IsNull())
        args.push_back(end.Last);
    std::vector<Row> read = statement->Select(*transaction_, args);
    end.AtEnd = static_cast<int>(read.size()) < asked;
    const std::vector<FieldDef>& columns = statement->Columns();
    const std::size_t order = ColumnOf(columns, OrderFields.front());
    std::vector<std::size_t> keys;
    for (const QString& k : KeyFields)
        keys.push_back(ColumnOf(columns, k));
    std::vector<Row> rows;
    rows.reserve(read.size());
    for (Row& row : read) {
        std::vector<FieldValue> key;
        for (const std::size_t k : keys)
            key.push_back(row[k]);
        if (SameGroup(row[order], end.Last)) {
            if (std::find(end.Tail.begin(), end.Tail.end(), key) != end.Tail.end())
                continue;
        } else {
            end.Last = row[order];
            end.Tail.clear();
        }
        end.Tail.push_back(std::move(key));
        rows.push_back(std::move(row));
    }
    return rows;
}

Table::RunEnd Table::EndOf(const std::vector<Row>& rows, bool atEnd) const {
    RunEnd end;
    end.AtEnd = atEnd;
    const std::size_t order = std::size_t(OrderColumn());
    for (auto row = rows.rbegin(); row != rows.rend() && SameGroup((*row)[order], rows.back()[order]);
         ++row) {
        end.Last = (*row)[order];
        end.Tail.push_back(KeyOf(*row));
    }
    return end;
}

int Table::FetchRows(int count, std::vector<Row>& into) {
    if (Query::HasMoreRows() || readOn_.AtEnd)
        return Query::FetchRows(count, into);
    PrepareRun(); // a lost connection closes this table, and its reading on ends
    // A row held already (one changed or added here that lies ahead) is left out; reading
    // goes on until rows come or none remain.
    int fetched = 0;
    while (fetched == 0 && Active() && !readOn_.AtEnd)
        for (Row& row : ReadOn(count, readOn_))
            if (PositionOfKey(KeyOf(row)) < 0) {
                into.push_back(std::move(row));
                ++fetched;
            }
    return fetched;
}

void Table::PrepareSearch() {
    if (!Active() || OrderColumn() < 0 || KeyFields.isEmpty())
        return;
    KnownNameOrder();
    // Prepared now, so that no keystroke of a search waits for them: the search, the rows
    // read from a row found, and the rows before one found among the last.
    database_->Prepare(SearchText(), *transaction_);
    database_->Prepare(ReadOnText(), *transaction_);
    const int screen = Screen();
    database_->Prepare(RangeText(MostBefore(screen)), *transaction_);
    database_->Prepare(BackText(screen, true), *transaction_);
    database_->Prepare(BetweenText(), *transaction_);
}

Table::NameOrder Table::NameOrdering() {
    return Active() && OrderColumn() >= 0 ? KnownNameOrder() : nameOrder_;
}

Table::NameOrder Table::KnownNameOrder() {
    if (!nameOrderKnown_) {
        nameOrder_ = ReadNameOrder();
        nameOrderKnown_ = true;
    }
    return nameOrder_;
}

bool Table::RefreshRow() {
    const DbActivity doing(QStringLiteral("odświeżenie wiersza wykazu"));
    CheckActive();
    searchRead_.reset();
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
        PrepareRun();
        std::optional<Row> found;
        switch (KnownNameOrder()) {
        case NameOrder::CaseFolded:
            return LocateCaseFolded(text, options);
        case NameOrder::CodePoint:
            found = FirstByCodes(text, options);
            break;
        case NameOrder::Other:
            found = FirstByScan(text, options);
            break;
        }
        if (!found)
            return false;
        const std::size_t nameAt = std::size_t(KeyFields.size());
        return MoveToKey(Row(found->begin(), found->begin() + std::ptrdiff_t(nameAt)), (*found)[nameAt]);
    }
    return std::nullopt;
}

Table::NameOrder Table::ReadNameOrder() {
    // The column's collation is its own or, without one, its domain's; collation 0 of a
    // character set is the set's own, which orders by the characters' codes.
    const auto rows =
        database_
            ->Prepare(QStringLiteral(
                          "select trim(c.RDB$COLLATION_NAME), trim(c.RDB$BASE_COLLATION_NAME), "
                          "c.RDB$COLLATION_ATTRIBUTES, trim(s.RDB$CHARACTER_SET_NAME) "
                          "from RDB$RELATION_FIELDS rf "
                          "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                          "join RDB$CHARACTER_SETS s on s.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID "
                          "join RDB$COLLATIONS c on c.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID "
                          "and c.RDB$COLLATION_ID = coalesce(rf.RDB$COLLATION_ID, f.RDB$COLLATION_ID, 0) "
                          "where rf.RDB$RELATION_NAME = :RELATION and rf.RDB$FIELD_NAME = :FIELD"),
                      *transaction_)
            ->Select(*transaction_, {TableName.toUpper(), OrderFields.front().toUpper()});
    if (rows.empty())
        return NameOrder::Other;
    const QString name = rows[0][0].AsString().toUpper();
    const QString base = rows[0][1].AsString().toUpper();
    const int attributes = rows[0][2].IsNull() ? 0 : rows[0][2].AsInteger();
    const QString charset = rows[0][3].AsString().toUpper();
    const QString kind = base.isEmpty() ? name : base;
    nameCodesWin1250_ = charset == QLatin1String("WIN1250");
    enum : int { CaseInsensitive = 2, AccentInsensitive = 4 }; // the collation's attributes
    if ((attributes & AccentInsensitive) != 0 || name.contains(QLatin1String("_AI")))
        return NameOrder::Other; // letters with and without accents interleave
    if ((attributes & CaseInsensitive) != 0 || name.contains(QLatin1String("_CI")) ||
        kind == QLatin1String("PXW_PLK"))
        return NameOrder::CaseFolded;
    const bool unicode = charset == QLatin1String("UTF8") || charset == QLatin1String("UNICODE_FSS");
    if ((nameCodesWin1250_ && kind == QLatin1String("WIN1250")) ||
        (unicode && (kind == charset || kind == QLatin1String("UCS_BASIC"))))
        return NameOrder::CodePoint;
    return NameOrder::Other;
}

bool Table::LocateCaseFolded(const QString& text, LocateOptions options) {
    // Letters compare case aside and a small letter sorts before its capital: the
    // small-letter text sorts before every name it begins, and after every row before the
    // first of them. So the first match is the first row at least that text (a few more
    // are looked at, for characters the collation and the comparison here see apart), and
    // the rows read on from it are the ones a grid shows from there: one statement reads
    // both.
    const QString from = text.toLower();
    if (const std::optional<bool> answer = LocateInSearchRead(text, from, options))
        return *answer;
    const std::size_t packet = std::size_t(ReadOnRows());
    RunEnd end;
    end.Last = FieldValue(from);
    end.AtEnd = false;
    std::vector<Row> rows = ReadOn(static_cast<int>(LookedAt + packet - 1), end);
    const std::size_t order = std::size_t(OrderColumn());
    SearchRead read{from, {}, end.AtEnd, std::chrono::steady_clock::now()};
    for (const Row& row : rows)
        read.Rows.emplace_back(KeyOf(row), row[order]);
    searchRead_ = std::move(read);
    std::size_t found = 0;
    while (found < rows.size() && found < LookedAt && !Matches(rows[found][order], text, options))
        ++found;
    if (found == rows.size() || found == LookedAt)
        return false;
    if (const int at = PositionOfKey(KeyOf(rows[found])); at >= 0) {
        SetCurrentIndex(at);
        return true;
    }
    // The packet ReadAround reads from a name, the row found its first: the rows after it
    // are read on when they are needed.
    const std::size_t kept = std::min(rows.size(), found + packet);
    rows.erase(rows.begin() + std::ptrdiff_t(kept), rows.end());
    rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(found));
    RunEnd held = EndOf(rows, end.AtEnd && rows.size() < packet);
    HoldRowsFrom(std::move(rows), 0, std::move(held), 0);
    return true;
}

std::optional<bool> Table::LocateInSearchRead(const QString& text, const QString& from,
                                              LocateOptions options) {
    // The first row at least a longer text lies no earlier than the first row at least its
    // beginning, and no row before it begins with the longer text. So the first row of
    // those the last search read that begins with this text, among the first LookedAt of
    // them, is the row a search of its own finds; and where they reach the last row of
    // all, none beginning with it means none is found.
    if (!searchRead_ || !from.startsWith(searchRead_->From) ||
        std::chrono::steady_clock::now() - searchRead_->When > SearchReadFresh)
        return std::nullopt;
    const auto& rows = searchRead_->Rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!Matches(rows[i].second, text, options))
            continue;
        const int at = i < LookedAt ? PositionOfKey(rows[i].first) : -1;
        if (at < 0)
            return std::nullopt; // beyond what a search looks at, or not held: read afresh
        SetCurrentIndex(at);
        return true;
    }
    if (searchRead_->AtEnd)
        return false;
    return std::nullopt;
}

std::optional<Row> Table::FirstByCodes(const QString& text, LocateOptions options) {
    // Names that begin with one spelling of the text (its letters in one case each) stand
    // together, and the spellings stand in the order of their codes. So the spellings are
    // tried letter by letter, the lower code first, each prefix asked of the index: a
    // prefix no name begins with ends its branch, and the first name that begins with the
    // whole text in any case is the first match.
    const auto code = [this](QChar c) {
        if (!nameCodesWin1250_)
            return int(c.unicode());
        const std::string byte = Win1250::Encode(QString(c));
        return byte.size() == 1 ? int(static_cast<unsigned char>(byte.front())) : -1;
    };
    const auto spellings = [&](QChar c) {
        std::vector<QChar> cases;
        for (const QChar v : {c.toUpper(), c.toLower(), c})
            if (code(v) >= 0 && std::find(cases.begin(), cases.end(), v) == cases.end())
                cases.push_back(v);
        std::sort(cases.begin(), cases.end(), [&](QChar a, QChar b) { return code(a) < code(b); });
        return cases;
    };
    auto statement = database_->Prepare(SearchText(), *transaction_);
    const std::size_t nameAt = std::size_t(KeyFields.size());
    int asked = 0;
    bool tooMany = false;
    std::function<std::optional<Row>(const QString&)> from =
        [&](const QString& prefix) -> std::optional<Row> {
        if (++asked > 200) { // names in many spellings: looked through instead
            tooMany = true;
            return std::nullopt;
        }
        const auto rows = statement->Select(*transaction_, {FieldValue(prefix)});
        const auto first = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
            return row[nameAt].AsString().startsWith(prefix);
        });
        if (first == rows.end())
            return std::nullopt;
        if (Matches((*first)[nameAt], text, options))
            return *first;
        for (const QChar c : spellings(text.at(prefix.size())))
            if (auto found = from(prefix + c); found || tooMany)
                return found;
        return std::nullopt;
    };
    for (const QChar c : spellings(text.at(0)))
        if (auto found = from(QString(c)); found || tooMany)
            return tooMany ? FirstByScan(text, options) : found;
    return std::nullopt;
}

std::optional<Row> Table::FirstByScan(const QString& text, LocateOptions options) {
    // The names in the table's order, from the first, until one begins with the text.
    const QString name = OrderFields.front();
    auto cursor = database_
                      ->Prepare(QStringLiteral("select %1, %2 from %3 order by %4")
                                    .arg(KeyFields.join(QStringLiteral(", ")), name, TableName)
                                    .arg(KeyFields.size() + 1),
                                *transaction_)
                      ->OpenCursor(*transaction_, {});
    const std::size_t nameAt = std::size_t(KeyFields.size());
    std::vector<Row> rows;
    while (!cursor->AtEnd()) {
        rows.clear();
        cursor->Fetch(rows, 1000);
        for (Row& row : rows)
            if (Matches(row[nameAt], text, options))
                return std::move(row);
    }
    return std::nullopt;
}

bool Table::MoveToKey(const std::vector<FieldValue>& key, const FieldValue& from) {
    if (const int at = PositionOfKey(key); at >= 0) {
        SetCurrentIndex(at);
        return true;
    }
    return ReadAround(key, from, 0);
}

bool Table::PlaceCurrentRow() {
    CheckBrowseMode();
    const int order = OrderColumn();
    if (order < 0 || KeyFields.isEmpty() || CurrentIndex() < 0)
        return RefreshRow();
    const std::vector<FieldValue> key = UniqueKeyOf(CurrentIndex());
    const FieldValue name = ValueAt(CurrentIndex(), order);
    searchRead_.reset();
    PrepareRun();
    // About a grid's worth before it, so that it is shown among its neighbours.
    return ReadAround(key, name, ReadOnRows());
}

bool Table::ReadAround(const std::vector<FieldValue>& key, const FieldValue& from, int before) {
    if (from.IsNull()) {               // rows without a value come first
        if (rowsBefore_ || before > 0) // a row put in place: it may be held out of its place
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
    RunEnd end;
    end.Last = from;
    end.AtEnd = false;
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
    const int packet = ReadOnRows();
    std::size_t at = 0;
    for (;;) {
        const std::size_t read = rows.size();
        std::vector<Row> more = ReadOn(packet, end);
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        const auto it = std::find_if(rows.begin() + std::ptrdiff_t(read), rows.end(), isKey);
        if (it != rows.end()) {
            at = std::size_t(it - rows.begin());
            break;
        }
        if (end.AtEnd)
            return false; // gone since it was found
    }
    HoldRowsFrom(std::move(rows), at, std::move(end), before);
    return true;
}

void Table::HoldRowsFrom(std::vector<Row> rows, std::size_t at, RunEnd end, int before) {
    const int packet = ReadOnRows();
    if (rows.size() - at < std::size_t(packet) && !end.AtEnd) { // and as many after the row found
        std::vector<Row> more = ReadOn(packet, end);
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    // A row among the last of all comes with a screen of the rows before it: the grid shows
    // the register's end filled, not the row alone.
    if (end.AtEnd && rows.size() - at < std::size_t(Screen()))
        before = std::max(before, Screen());
    cursor_.reset();
    readOn_ = std::move(end);
    rowsBefore_ = true;
    startsAt_ = rows.front()[std::size_t(OrderColumn())];
    if (before > 0 && !startsAt_.IsNull()) {
        std::vector<Row> earlier = RowsBefore(startsAt_, before);
        at += earlier.size();
        rows.insert(rows.begin(), std::make_move_iterator(earlier.begin()),
                    std::make_move_iterator(earlier.end()));
    }
    ReplaceRows(std::move(rows), static_cast<int>(at));
}

bool Table::ReadLastRows() {
    const int order = OrderColumn();
    if (order < 0)
        return false;
    PrepareRun();
    // The last names, from the end of the table's order (the database sorts them, as it
    // does the rows before a row found), then every row from the first of them on: whole
    // groups of equal names, so that reading the rows before goes on where these begin.
    const int count = Screen();
    const auto last = database_
                          ->Prepare(QStringLiteral("select first %1 %2 from %3 order by %2 desc")
                                        .arg(count)
                                        .arg(OrderFields.front(), TableName),
                                    *transaction_)
                          ->Select(*transaction_, {});
    if (int(last.size()) < count || last.back().front().IsNull())
        return false; // hardly more rows than a packet: they are all read
    cursor_.reset();
    readOn_ = {};
    startsAt_ = last.back().front();
    std::vector<Row> rows =
        database_->Prepare(ReadFromText(), *transaction_)->Select(*transaction_, {startsAt_});
    rowsBefore_ = true;
    const int lastRow = static_cast<int>(rows.size()) - 1;
    ReplaceRows(std::move(rows), lastRow);
    return true;
}

int Table::Screen() const {
    return PacketRecords > 0 ? PacketRecords : 100;
}

int Table::ReadOnRows() const {
    return std::max(1, Screen() / 3);
}

int Table::MostBefore(int count) const {
    return std::max(4 * count, 2 * Screen());
}

QString Table::RangeText(int most) const {
    return QStringLiteral("select first %1 %2.*, %2.%3 from %2 where %4 >= :LOW and %4 < :FIRST order by %4")
        .arg(most + 1)
        .arg(TableName, RecordVersion, OrderFields.front());
}

QString Table::BackText(int count, bool fromLow) const {
    return QStringLiteral("select first %1 %2 from %3 where %4%2 < :FIRST order by %2 desc")
        .arg(count)
        .arg(OrderFields.front(), TableName,
             fromLow ? QStringLiteral("%1 >= :LOW and ").arg(OrderFields.front()) : QString());
}

QString Table::BetweenText() const {
    return SelectRows() +
           QStringLiteral(" where %1 >= :LOW and %1 < :FIRST order by %1").arg(OrderFields.front());
}

std::vector<Row> Table::RowsBefore(const FieldValue& from, int count) {
    const FieldValue first = from; // startsAt_ moves on below
    const QString& orderField = OrderFields.front();
    const auto withoutValue = [&] {
        return database_
            ->Prepare(SelectRows() + QStringLiteral(" where %1 is null").arg(orderField), *transaction_)
            ->Select(*transaction_, {});
    };
    // The index runs forwards only. So the rows from an ever shorter beginning of the name
    // up to it are read in the table's order, until they are enough: a run that ends just
    // before the name and holds whole groups of equal values. From the empty beginning it
    // is every row before it.
    std::optional<FieldValue> low; // a beginning with too many rows between it and the name
    if (first.IsString()) {
        const QString name = first.AsString();
        const int most = MostBefore(count);
        auto range = database_->Prepare(RangeText(most), *transaction_);
        for (qsizetype length = name.size() - 1; length >= 0; --length) {
            std::vector<Row> rows = range->Select(*transaction_, {FieldValue(name.left(length)), first});
            if (int(rows.size()) > most) {
                low = FieldValue(name.left(length));
                break; // too many between: the database sorts them instead
            }
            if (int(rows.size()) < count && length > 0)
                continue;
            if (length == 0) {
                auto empty = withoutValue();
                rows.insert(rows.begin(), std::make_move_iterator(empty.begin()),
                            std::make_move_iterator(empty.end()));
                rowsBefore_ = false;
            } else {
                startsAt_ = rows.front()[std::size_t(OrderColumn())];
            }
            return rows;
        }
    }
    // The value some rows back, then every row from it on in the table's order. The
    // database sorts the rows before (only those from the beginning that had too many, when
    // there is one), which costs about the same for a few rows or many.
    std::vector<FieldValue> backArgs;
    if (low)
        backArgs.push_back(*low);
    backArgs.push_back(first);
    const auto back =
        database_->Prepare(BackText(count, low.has_value()), *transaction_)->Select(*transaction_, backArgs);
    std::vector<Row> rows;
    if (!back.empty()) {
        startsAt_ = back.back().front();
        rows = database_->Prepare(BetweenText(), *transaction_)->Select(*transaction_, {startsAt_, first});
    }
    if (int(back.size()) < count && !low) {
        auto empty = withoutValue();
        rows.insert(rows.begin(), std::make_move_iterator(empty.begin()),
                    std::make_move_iterator(empty.end()));
        rowsBefore_ = false;
    }
    return rows;
}

int Table::FetchRowsBefore(int count) {
    const int order = OrderColumn();
    if (!rowsBefore_ || order < 0 || startsAt_.IsNull()) {
        rowsBefore_ = false;
        return 0;
    }
    PrepareRun();
    // Ten packets at a time: the sort costs about the same for a few rows or many.
    return PrependRows(RowsBefore(startsAt_, count * 10));
}

void Table::ReadFromTop() {
    reopening_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{reopening_};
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

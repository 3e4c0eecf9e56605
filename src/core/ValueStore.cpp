#include "ValueStore.h"

#include "Amounts.h"
#include "DataModule.h"
#include "HeaderListsTable.h"
#include "platform/SqlStatement.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Commits the dataset's own transaction; a header row posted there joins the suggestion lists.
void CommitOwn(Query& query) {
    Transaction& tr = *query.GetTransaction();
    if (!tr.InTransaction())
        return;
    tr.Commit();
    if (&query == &DM->Pity)
        DM->Podpowiedzi.Committed();
}

// Opening ends the dataset's previous transaction with a commit and starts a fresh one.
// Inside a declaration's save the shared save transaction stays open instead.
void OpenDataset(Query& query, std::optional<int> pitId) {
    Transaction& tr = *query.GetTransaction();
    if (&tr == &DM->trSave || &tr == &DM->trRead) {
        query.Close();
    } else {
        CommitOwn(query);
        tr.StartTransaction();
    }
    if (pitId)
        query.ParamByName(QStringLiteral("PitId")) = *pitId;
    // A declaration saved for the first time has no rows to read yet.
    if (pitId && DM->OpensEmpty(query, *pitId))
        query.OpenEmpty();
    else
        query.Open();
}

void CloseDataset(Query& query) {
    Transaction& tr = *query.GetTransaction();
    if (&tr == &DM->trSave || &tr == &DM->trRead)
        query.Close();
    else
        CommitOwn(query);
}

const QStringList PitPole = {QStringLiteral("PITID"), QStringLiteral("POLE")};
const QStringList PitPoleNumer = {QStringLiteral("PITID"), QStringLiteral("POLE"), QStringLiteral("NUMER")};
const QStringList PitNazwa = {QStringLiteral("PITID"), QStringLiteral("NAZWA")};

// The position of a column among the dataset's fields, found by name once and kept for as
// long as the field there still has that name.
int ColumnAt(const Query& query, const QString& column, int& kept) {
    if (kept < 0 || kept >= query.FieldCount() || query.FieldDefAt(kept).Name != column)
        kept = query.FieldIndex(column);
    if (kept < 0)
        throw DbError::Internal(QStringLiteral("%1: Field '%2' not found").arg(query.Name, column));
    return kept;
}

// Where a value table's columns lie among its dataset's fields, kept by each getter and
// setter: the value column and the key columns, in the order of the key.
struct Columns {
    int Value = -1;
    std::array<int, 3> Keys = {-1, -1, -1};
};

// The stored value of the row with that key, or null when the table is closed or has none.
FieldValue Stored(Query& query, const QStringList& keys, const std::vector<FieldValue>& key,
                  const QString& column, int& columnAt) {
    if (!query.Active() || !query.Locate(keys, key))
        return FieldValue();
    return query.ValueAt(query.CurrentIndex(), ColumnAt(query, column, columnAt));
}

// The new rows a save writes to a value table by one statement.
constexpr std::size_t BlockRows = 16;

// One statement inserting up to BlockRows rows into a value table: N says how many; the
// values of row i are the parameters C<column>_<i>, typed as the table's columns.
ParsedSql BlockText(const QString& table, const QStringList& columns) {
    // Inside the block its parameters are variables, named with a colon; the placeholders
    // of its head are put in by hand, each named after its column, as a refused value
    // names it.
    ParsedSql block;
    block.ParamNames << QStringLiteral("N");
    QStringList params, inserts;
    for (int i = 1; i <= int(BlockRows); ++i) {
        QStringList values;
        for (int c = 0; c < columns.size(); ++c) {
            const QString name = QStringLiteral("C%1_%2").arg(c + 1).arg(i);
            params << QStringLiteral("%1 type of column %2.%3 = ?").arg(name, table, columns[c]);
            block.ParamNames << columns[c].toUpper();
            values << QLatin1Char(':') + name;
        }
        const QString insert =
            QStringLiteral("insert into %1 (%2) values (%3);")
                .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        inserts << (i == 1 ? insert : QStringLiteral("if (:N >= %1) then %2").arg(i).arg(insert));
    }
    block.Text = QStringLiteral("execute block (N integer = ?, %1) as begin %2 end")
                     .arg(params.join(QStringLiteral(", ")), inserts.join(QLatin1Char(' ')))
                     .toStdString();
    return block;
}

// Inside a declaration's save a value row is written by statements prepared once for the
// connection and kept for the table: the key is the table's primary key, so an update
// changes that one row (no savepoint is needed to undo more) and an insert adds it. New
// rows are kept back and written a block at a time, before the save's next other
// statement or its commit. The open dataset takes the same change as a row of its own at
// once, without writing it again.
class SavedRow {
public:
    SavedRow(Query& query, const QStringList& keys, const QString& column) : query_(query) {
        if (query.GetTransaction() == &DM->trSave && query.UpdateObject)
            sql_ = &Statements(query, keys, column);
    }
    bool Direct() const { return sql_ != nullptr; }
    // Writes the row: an insert names the key and then the value, an update the value first.
    // Every value is bound afresh at each run: nothing of one save stays for the next.
    void Write(bool insert, const std::vector<FieldValue>& key, const FieldValue& value) {
        Database& db = *query_.GetDatabase();
        Transaction& tr = DM->trSave;
        std::vector<FieldValue> args;
        args.reserve(key.size() + 1);
        if (insert) {
            args = key;
            args.push_back(value);
            if (sql_->Blocked) {
                Keep(db, tr, std::move(args));
                return;
            }
            // A row inserted with its primary key is added or the insert fails: the rows
            // changed are not asked for.
            Prepared(db, tr, sql_->Insert, sql_->Inserting)->Run(tr, args);
            return;
        }
        args.push_back(value);
        args.insert(args.end(), key.begin(), key.end());
        if (const std::uint64_t rows = Prepared(db, tr, sql_->Update, sql_->Updating)->Execute(tr, args);
            rows != 1)
            throw UpdateFailed(rows); // another user deleted the row meanwhile
    }
    // The dataset's copy of the row, changed without its update object.
    struct Unapplied {
        Query& query;
        TIBUpdateSQLW* update;
        explicit Unapplied(Query& q) : query(q), update(q.UpdateObject) { q.UpdateObject = nullptr; }
        ~Unapplied() { query.UpdateObject = update; }
        Unapplied(const Unapplied&) = delete;
        Unapplied& operator=(const Unapplied&) = delete;
    };

private:
    struct Sql {
        QString Table;
        ParsedSql Update, Insert;
        // The new rows of a table whose value is not a blob are kept back and written
        // BlockRows at a time by one statement: over a server one round trip carries them
        // all, where a statement of its own for each row waits for an answer each time.
        bool Blocked = false;
        ParsedSql Block;
        std::vector<std::vector<FieldValue>> Kept;
        // Their prepared forms, as long as the connection they were prepared on keeps them:
        // a connection attached again, or another data module's, prepares them anew.
        Database* PreparedOn = nullptr;
        std::weak_ptr<SqlStatement> Updating, Inserting, Blocking;
    };
    std::shared_ptr<SqlStatement> Prepared(Database& db, Transaction& tr, const ParsedSql& sql,
                                           std::weak_ptr<SqlStatement>& kept) {
        return Prepared(*sql_, db, tr, sql, kept);
    }
    static std::shared_ptr<SqlStatement> Prepared(Sql& made, Database& db, Transaction& tr,
                                                  const ParsedSql& sql, std::weak_ptr<SqlStatement>& kept) {
        if (made.PreparedOn != &db) {
            made.Updating.reset();
            made.Inserting.reset();
            made.Blocking.reset();
            made.PreparedOn = &db;
        }
        if (std::shared_ptr<SqlStatement> statement = kept.lock())
            return statement;
        std::shared_ptr<SqlStatement> statement = db.Prepare(sql, tr);
        kept = statement;
        return statement;
    }
    // Every value table's statements, by its dataset's name.
    static std::vector<std::unique_ptr<Sql>>& Made() {
        static std::vector<std::unique_ptr<Sql>> made;
        return made;
    }

    // Keeps a new row back and has the save's transaction write it before its next
    // statement or its commit; a full block is written at once.
    void Keep(Database& db, Transaction& tr, std::vector<FieldValue> row) {
        sql_->Kept.push_back(std::move(row));
        if (!tr.Deferring())
            tr.Defer([&db, &tr](bool write) { WriteKept(db, tr, write); });
        if (sql_->Kept.size() >= BlockRows)
            tr.WriteDeferred();
    }
    // Every kept row written, BlockRows to a statement; or forgotten with the transaction.
    static void WriteKept(Database& db, Transaction& tr, bool write) {
        for (const std::unique_ptr<Sql>& sql : Made()) {
            std::vector<std::vector<FieldValue>> rows = std::exchange(sql->Kept, {});
            if (!write || rows.empty())
                continue;
            const std::shared_ptr<SqlStatement> block = Prepared(*sql, db, tr, sql->Block, sql->Blocking);
            for (std::size_t at = 0; at < rows.size(); at += BlockRows) {
                const std::size_t n = std::min<std::size_t>(BlockRows, rows.size() - at);
                std::vector<FieldValue> args;
                args.reserve(1 + BlockRows * rows[at].size());
                args.emplace_back(int(n));
                // The slots past the last row repeat it: the block inserts only the first n.
                for (std::size_t i = 0; i < BlockRows; ++i) {
                    const std::vector<FieldValue>& row = rows[at + std::min(i, n - 1)];
                    args.insert(args.end(), row.begin(), row.end());
                }
                block->Run(tr, args);
            }
        }
    }

    // The statements of a value table, made once for its dataset.
    static Sql& Statements(const Query& query, const QStringList& keys, const QString& column) {
        std::vector<std::unique_ptr<Sql>>& made = Made(); // by the dataset's name, its table's
        for (const std::unique_ptr<Sql>& sql : made)
            if (sql->Table == query.Name)
                return *sql;
        const QString table = query.Name.toUpper();
        QStringList where, params;
        for (const QString& k : keys) {
            where << k + QStringLiteral(" = :") + k;
            params << QLatin1Char(':') + k;
        }
        auto sql = std::make_unique<Sql>();
        sql->Table = query.Name;
        sql->Update = ParseParams(QStringLiteral("update %1 set %2 = :%2 where %3")
                                      .arg(table, column, where.join(QStringLiteral(" and "))));
        sql->Insert = ParseParams(
            QStringLiteral("insert into %1 (%2, %3) values (%4, :%3)")
                .arg(table, keys.join(QStringLiteral(", ")), column, params.join(QStringLiteral(", "))));
        const int valueAt = query.FieldIndex(column);
        sql->Blocked = valueAt >= 0 && query.FieldDefAt(valueAt).Type != FieldType::Blob &&
                       query.FieldDefAt(valueAt).Type != FieldType::Memo;
        if (sql->Blocked)
            sql->Block = BlockText(table, keys + QStringList{column});
        made.push_back(std::move(sql));
        return *made.back();
    }

    Query& query_;
    Sql* sql_ = nullptr;
};

// The one setter: rewrite a differing row, insert a non-empty value, else nothing.
template <typename Same>
void Store(Query& query, const QStringList& keys, const std::vector<FieldValue>& key, const QString& column,
           Columns& at, const FieldValue& value, bool empty, Same&& same) {
    if (!query.Active())
        return;
    const bool found = query.Locate(keys, key);
    const int valueAt = ColumnAt(query, column, at.Value);
    if (found ? same(query.ValueAt(query.CurrentIndex(), valueAt)) : empty)
        return;
    SavedRow saved(query, keys, column);
    std::optional<SavedRow::Unapplied> unapplied;
    if (saved.Direct()) {
        saved.Write(!found, key, value);
        unapplied.emplace(query);
        if (!found) {
            // The new row written, the dataset takes it as a row of its own at once.
            Row row(std::size_t(query.FieldCount()));
            for (qsizetype i = 0; i < keys.size(); ++i)
                row[std::size_t(ColumnAt(query, keys[i], at.Keys[std::size_t(i)]))] = key[std::size_t(i)];
            row[std::size_t(valueAt)] = value;
            query.AppendPosted(std::move(row));
            return;
        }
    }
    if (found) {
        query.Edit();
    } else {
        query.Insert();
        for (qsizetype i = 0; i < keys.size(); ++i)
            Field(&query, ColumnAt(query, keys[i], at.Keys[std::size_t(i)])).SetValue(key[std::size_t(i)]);
    }
    Field(&query, valueAt).SetValue(value);
    query.Post();
}

// The text as its column keeps it, so that a text longer than the column compares equal
// to what was stored and is not written again on every save.
QString FitColumn(Query& query, const QString& column, int& columnAt, const QString& text) {
    if (!query.Active())
        return text;
    const int size = query.FieldDefAt(ColumnAt(query, column, columnAt)).Size;
    return size > 0 && text.size() > size ? text.left(size) : text;
}

} // namespace

void OpenPity(int pitId) {
    OpenDataset(DM->Pity, pitId);
}
void ClosePity() {
    CloseDataset(DM->Pity);
}
void OpenLiczby(int pitId) {
    OpenDataset(DM->qLiczby, pitId);
}
void CloseLiczby() {
    CloseDataset(DM->qLiczby);
}
void OpenKwoty(int pitId) {
    OpenDataset(DM->qKwoty, pitId);
}
void CloseKwoty() {
    CloseDataset(DM->qKwoty);
}
void OpenTeksty(int pitId) {
    OpenDataset(DM->qTeksty, pitId);
}
void CloseTeksty() {
    CloseDataset(DM->qTeksty);
}
void OpenOpisy(int pitId) {
    OpenDataset(DM->qOpisy, pitId);
}
void CloseOpisy() {
    CloseDataset(DM->qOpisy);
}
void OpenDaty(int pitId) {
    OpenDataset(DM->qDaty, pitId);
}
void CloseDaty() {
    CloseDataset(DM->qDaty);
}
void OpenLogiczne(int pitId) {
    OpenDataset(DM->qLogiczne, pitId);
}
void CloseLogiczne() {
    CloseDataset(DM->qLogiczne);
}
void OpenZmienne(int pitId) {
    OpenDataset(DM->Zmienne, pitId);
}
void CloseZmienne() {
    CloseDataset(DM->Zmienne);
}

void OpenUrzedy() {
    DM->Urzedy.Open();
}
void OpenKraje() {
    DM->Kraje.Open();
}
void OpenPowiaty() {
    DM->Powiaty.Open();
}
void OpenGminy() {
    DM->Gminy.Open();
}
void OpenMiasta() {
    DM->Miasta.Open();
}
void OpenUlice() {
    DM->Ulice.Open();
}
void OpenPoczty() {
    DM->Poczty.Open();
}
void OpenImiona() {
    OpenDataset(DM->Imiona, std::nullopt);
}
void CloseImiona() {
    CloseDataset(DM->Imiona);
}
void OpenMeskie() {
    OpenDataset(DM->Meskie, std::nullopt);
}
void CloseMeskie() {
    CloseDataset(DM->Meskie);
}
void OpenZenskie() {
    OpenDataset(DM->Zenskie, std::nullopt);
}
void CloseZenskie() {
    CloseDataset(DM->Zenskie);
}

void OpenLookups() {
    ReadHeaderListsAfresh();
    OpenUrzedy();
    OpenKraje();
    OpenPowiaty();
    OpenGminy();
    OpenMiasta();
    OpenUlice();
    OpenPoczty();
    OpenImiona();
    OpenMeskie();
    OpenZenskie();
}

void CloseLookups() {
    DM->Podpowiedzi.Forget();
}

int GetLiczba(int pitId, int pole) {
    static int column = -1;
    return Stored(DM->qLiczby, PitPole, {pitId, pole}, QStringLiteral("LICZBA"), column).AsInteger();
}

Currency GetKwota(int pitId, int pole) {
    static int column = -1;
    return Stored(DM->qKwoty, PitPole, {pitId, pole}, QStringLiteral("KWOTA"), column).AsCurrency();
}

QString GetTekst(int pitId, int pole) {
    static int column = -1;
    return Stored(DM->qTeksty, PitPole, {pitId, pole}, QStringLiteral("TEKST"), column).AsString();
}

QString GetOpis(int pitId, int pole) {
    static int column = -1;
    return Stored(DM->qOpisy, PitPole, {pitId, pole}, QStringLiteral("OPIS"), column).AsString();
}

QDate GetData(int pitId, int pole) {
    static int column = -1;
    return Stored(DM->qDaty, PitPole, {pitId, pole}, QStringLiteral("DATA"), column).AsDate();
}

bool GetLogiczne(int pitId, int pole, int numer) {
    static int column = -1;
    return Stored(DM->qLogiczne, PitPoleNumer, {pitId, pole, numer}, QStringLiteral("ZAZNACZ"), column)
               .AsString() == QLatin1String("T");
}

QString GetZmienna(int pitId, const QString& nazwa) {
    static int column = -1;
    return Stored(DM->Zmienne, PitNazwa, {pitId, nazwa}, QStringLiteral("WART"), column).AsString();
}

void SetLiczba(int pitId, int pole, int value) {
    static Columns at;
    Store(DM->qLiczby, PitPole, {pitId, pole}, QStringLiteral("LICZBA"), at, value, value == 0,
          [&](const FieldValue& s) { return !s.IsNull() && s.AsInt64() == value; });
}

void SetKwota(int pitId, int pole, Currency value) {
    static Columns at;
    Store(DM->qKwoty, PitPole, {pitId, pole}, QStringLiteral("KWOTA"), at, value, value.IsZero(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsCurrency() == value; });
}

void SetTekst(int pitId, int pole, const QString& text) {
    static Columns at;
    const QString value = FitColumn(DM->qTeksty, QStringLiteral("TEKST"), at.Value, text);
    Store(DM->qTeksty, PitPole, {pitId, pole}, QStringLiteral("TEKST"), at, value, value.isEmpty(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsString() == value; });
}

void SetOpis(int pitId, int pole, const QString& value) {
    static Columns at;
    Store(DM->qOpisy, PitPole, {pitId, pole}, QStringLiteral("OPIS"), at, value, value.isEmpty(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsString() == value; });
}

void SetData(int pitId, int pole, const QDate& value) {
    static Columns at;
    Store(DM->qDaty, PitPole, {pitId, pole}, QStringLiteral("DATA"), at, value, !value.isValid(),
          [&](const FieldValue& s) { return s.AsDate() == value; });
}

void SetLogiczne(int pitId, int pole, int numer, bool value) {
    static Columns at;
    const QString tn = BoolToTN(value);
    Store(DM->qLogiczne, PitPoleNumer, {pitId, pole, numer}, QStringLiteral("ZAZNACZ"), at, tn, !value,
          [&](const FieldValue& s) { return s.AsString() == tn; });
}

void SetZmienna(int pitId, const QString& nazwa, const QString& text) {
    static Columns at;
    const QString value = FitColumn(DM->Zmienne, QStringLiteral("WART"), at.Value, text);
    Store(DM->Zmienne, PitNazwa, {pitId, nazwa}, QStringLiteral("WART"), at, value, value.isEmpty(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsString() == value; });
}

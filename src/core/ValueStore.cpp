#include "ValueStore.h"

#include "Amounts.h"
#include "DataModule.h"
#include "HeaderListsTable.h"
#include "platform/SqlStatement.h"

#include <QHash>
#include <optional>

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

// The position of the value column among the dataset's fields, found by name once and
// kept for as long as the field there still has that name.
int ValueColumn(const Query& query, const QString& column, int& kept) {
    if (kept < 0 || kept >= query.FieldCount() || query.FieldDefAt(kept).Name != column)
        kept = query.FieldIndex(column);
    if (kept < 0)
        throw DbError(QStringLiteral("%1: Field '%2' not found").arg(query.Name, column));
    return kept;
}

// The stored value of the row with that key, or null when the table is closed or has none.
FieldValue Stored(Query& query, const QStringList& keys, const std::vector<FieldValue>& key,
                  const QString& column, int& columnAt) {
    if (!query.Active() || !query.Locate(keys, key))
        return FieldValue();
    return query.ValueAt(query.CurrentIndex(), ValueColumn(query, column, columnAt));
}

// Inside a declaration's save a value row is written by a statement of its own, prepared
// once for the connection: the key is the table's primary key, so an update changes that
// one row (no savepoint is needed to undo more) and an insert adds it. The open dataset
// then takes the same change as a row of its own, without writing it again.
class SavedRow {
public:
    SavedRow(Query& query, const QStringList& keys, const QString& column) : query_(query) {
        if (query.GetTransaction() == &DM->trSave && query.UpdateObject)
            sql_ = &Statements(query, keys, column);
    }
    bool Direct() const { return sql_ != nullptr; }
    // Writes the row: an insert names the key and then the value, an update the value first.
    void Write(bool insert, const std::vector<FieldValue>& key, const FieldValue& value) {
        Database& db = *query_.GetDatabase();
        Transaction& tr = DM->trSave;
        std::vector<FieldValue> args;
        args.reserve(key.size() + 1);
        if (insert) {
            args = key;
            args.push_back(value);
            db.Prepare(sql_->Insert, tr)->Execute(tr, args);
            return;
        }
        args.push_back(value);
        args.insert(args.end(), key.begin(), key.end());
        if (const std::uint64_t rows = db.Prepare(sql_->Update, tr)->Execute(tr, args); rows != 1)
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
        ParsedSql Update, Insert;
    };
    // The two statements of a value table, made once for its dataset.
    static const Sql& Statements(const Query& query, const QStringList& keys, const QString& column) {
        static QHash<QString, Sql> made; // by the dataset's name, its table's
        if (const auto it = made.constFind(query.Name); it != made.constEnd())
            return *it;
        const QString table = query.Name.toUpper();
        QStringList where, params;
        for (const QString& k : keys) {
            where << k + QStringLiteral(" = :") + k;
            params << QLatin1Char(':') + k;
        }
        Sql sql{ParseParams(QStringLiteral("update %1 set %2 = :%2 where %3")
                                .arg(table, column, where.join(QStringLiteral(" and ")))),
                ParseParams(QStringLiteral("insert into %1 (%2, %3) values (%4, :%3)")
                                .arg(table, keys.join(QStringLiteral(", ")), column,
                                     params.join(QStringLiteral(", "))))};
        return *made.insert(query.Name, std::move(sql));
    }

    Query& query_;
    const Sql* sql_ = nullptr;
};

// The one setter: rewrite a differing row, insert a non-empty value, else nothing.
template <typename Same>
void Store(Query& query, const QStringList& keys, const std::vector<FieldValue>& key, const QString& column,
           const FieldValue& value, bool empty, Same&& same) {
    if (!query.Active())
        return;
    const bool found = query.Locate(keys, key);
    if (found ? same(query.FieldByName(column).Value()) : empty)
        return;
    SavedRow saved(query, keys, column);
    std::optional<SavedRow::Unapplied> unapplied;
    if (saved.Direct()) {
        saved.Write(!found, key, value);
        unapplied.emplace(query);
    }
    if (found) {
        query.Edit();
    } else {
        query.Insert();
        for (qsizetype i = 0; i < keys.size(); ++i)
            query.FieldByName(keys[i]).SetValue(key[std::size_t(i)]);
    }
    query.FieldByName(column).SetValue(value);
    query.Post();
}

// The text as its column keeps it, so that a text longer than the column compares equal
// to what was stored and is not written again on every save.
QString FitColumn(Query& query, const QString& column, const QString& text) {
    const int index = query.FieldIndex(column);
    const int size = index < 0 ? 0 : query.FieldDefAt(index).Size;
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
    Store(DM->qLiczby, PitPole, {pitId, pole}, QStringLiteral("LICZBA"), value, value == 0,
          [&](const FieldValue& s) { return !s.IsNull() && s.AsInt64() == value; });
}

void SetKwota(int pitId, int pole, Currency value) {
    Store(DM->qKwoty, PitPole, {pitId, pole}, QStringLiteral("KWOTA"), value, value.IsZero(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsCurrency() == value; });
}

void SetTekst(int pitId, int pole, const QString& text) {
    const QString value = FitColumn(DM->qTeksty, QStringLiteral("TEKST"), text);
    Store(DM->qTeksty, PitPole, {pitId, pole}, QStringLiteral("TEKST"), value, value.isEmpty(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsString() == value; });
}

void SetOpis(int pitId, int pole, const QString& value) {
    Store(DM->qOpisy, PitPole, {pitId, pole}, QStringLiteral("OPIS"), value, value.isEmpty(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsString() == value; });
}

void SetData(int pitId, int pole, const QDate& value) {
    Store(DM->qDaty, PitPole, {pitId, pole}, QStringLiteral("DATA"), value, !value.isValid(),
          [&](const FieldValue& s) { return s.AsDate() == value; });
}

void SetLogiczne(int pitId, int pole, int numer, bool value) {
    const QString tn = BoolToTN(value);
    Store(DM->qLogiczne, PitPoleNumer, {pitId, pole, numer}, QStringLiteral("ZAZNACZ"), tn, !value,
          [&](const FieldValue& s) { return s.AsString() == tn; });
}

void SetZmienna(int pitId, const QString& nazwa, const QString& text) {
    const QString value = FitColumn(DM->Zmienne, QStringLiteral("WART"), text);
    Store(DM->Zmienne, PitNazwa, {pitId, nazwa}, QStringLiteral("WART"), value, value.isEmpty(),
          [&](const FieldValue& s) { return !s.IsNull() && s.AsString() == value; });
}

#include "DataModule.h"

#include "WindowPlacement.h"
#include "platform/CallBound.h"
#include "platform/DbError.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <ibase.h> // the engine's error codes

TDM* DM = nullptr;

namespace {

// The header columns, in the order they are declared; the header's update object
// writes all of them.
const QStringList PityColumns = {
    "PITID",    "SYMBOL",  "WERSJA",  "ROK",       "MIES",      "ODDNIA",    "DODNIA",   "GLPITID",
    "NRZAL",    "PODATID", "RODZ",    "FIRMA",     "NIP",       "NAZWISKO",  "IMIE",     "DATAUR",
    "KRAJ",     "WOJEW",   "POWIAT",  "GMINA",     "ULICA",     "POSESJA",   "LOKAL",    "MIASTO",
    "KODPOCZT", "POCZTA",  "URZAD",   "DATA_DEKL", "NAZW_DEKL", "IMIE_DEKL", "KWOTA_A",  "KWOTA_B",
    "KWOTA_C",  "KWOTA_D", "KWOTA_E", "DOZAPLATY", "DATA_WPR",  "NAZWA",     "NAZWASKR", "NAZWAMEM"};

QString ColumnList(const QStringList& columns, const QString& prefix) {
    QStringList out;
    for (const QString& c : columns)
        out << prefix + c;
    return out.join(QStringLiteral(", "));
}

QString KeyCondition(const QStringList& keys) {
    QStringList out;
    for (const QString& k : keys)
        out << k + QStringLiteral(" = :OLD_") + k;
    return QStringLiteral("where ") + out.join(QStringLiteral(" and "));
}

// A query of one declaration's rows of a value table, written back through its update
// object: insert the whole row, modify the value column, delete by key. The rows come in
// no particular order: every get and set finds its row by the key, and an order would have
// the database walk the key's index row by row (or sort) instead of reading the rows found.
void SetUpValueTable(Query& query, TIBUpdateSQLW& update, Database& db, Transaction& tr, const QString& table,
                     const QStringList& keys, const QString& valueColumn) {
    query.Name = table;
    query.SetDatabase(&db);
    query.SetTransaction(&tr);
    query.SetSQL(
        {QStringLiteral("select  *"), QStringLiteral("from ") + table, QStringLiteral("where PitId=:PitId")});
    const QStringList all = keys + QStringList{valueColumn};
    update.SetInsertSQL({QStringLiteral("insert into %1 (%2)").arg(table, ColumnList(all, QString())),
                         QStringLiteral("values (%1)").arg(ColumnList(all, QStringLiteral(":")))});
    update.SetModifySQL(
        {QStringLiteral("update %1 set %2 = :%2").arg(table, valueColumn), KeyCondition(keys)});
    update.SetDeleteSQL({QStringLiteral("delete from ") + table, KeyCondition(keys)});
    update.AutoCommit = false;
    update.SetDataSet(&query);
    query.UpdateObject = &update;
    query.SetKeyIndex(keys); // every get and set locates by the key
}

void SetUpList(Query& query, Database& db, Transaction& tr, const QString& name, const QStringList& sql) {
    query.Name = name;
    query.SetDatabase(&db);
    query.SetTransaction(&tr);
    query.SetSQL(sql);
}

} // namespace

TDM::TDM()
    : BledyTbl({FieldDef{QStringLiteral("NrPola"), FieldType::Integer, 0, 0, {}},
                FieldDef{QStringLiteral("Opis"), FieldType::String, 100, 0, {}}}) {
    Baza.DatabaseName = QStringLiteral("EWIDAR.DAT");
    Baza.CharacterSet = QStringLiteral("WIN1250");

    // The registers, keyed by the client id; taxpayers in surname order, companies by name.
    // They read in read-only read-committed transactions, which hold nothing back on the
    // server however long the program stays open; every change is a short transaction.
    auto reg = [&](Table& table, Transaction& tr, const QString& name, const QString& order) {
        table.Name = name.at(0) + name.mid(1).toLower();
        table.SetDatabase(&Baza);
        table.SetTransaction(&tr);
        tr.SetReadOnly(true);
        table.WriteTransaction = &trZapisRejestru;
        table.TableName = name;
        table.KeyFields = {QStringLiteral("PODATID")};
        table.OrderFields = {order};
    };
    reg(Podatnik, trPodatnik, QStringLiteral("PODATNIK"), QStringLiteral("NAZWISKO"));
    reg(Firmy, trFirmy, QStringLiteral("FIRMY"), QStringLiteral("NAZWA"));

    Pity.Name = QStringLiteral("Pity");
    Pity.SetDatabase(&Baza);
    Pity.SetTransaction(&trPity);
    // The header row with its record version: a save writes it back only while the stored
    // row still has the version that was read.
    Pity.SetSQL({QStringLiteral("select PITY.*, PITY.%1").arg(Table::RecordVersion),
                 QStringLiteral("from PITY"), QStringLiteral("where PitId=:PitId")});
    Pity.BeforeOpen = [this](Dataset& d) { PityBeforeOpen(d); };
    upPity.SetInsertSQL({QStringLiteral("insert into PITY (%1)").arg(ColumnList(PityColumns, QString())),
                         QStringLiteral("values (%1)").arg(ColumnList(PityColumns, QStringLiteral(":")))});
    QStringList sets;
    for (const QString& c : PityColumns)
        sets << c + QStringLiteral(" = :") + c;
    upPity.SetModifySQL({QStringLiteral("update PITY set"), sets.join(QStringLiteral(", ")),
                         QStringLiteral("where PITID = :OLD_PITID and %1 = coalesce(:OLD_%1, %1)")
                             .arg(Table::RecordVersion)});
    upPity.SetDeleteSQL({QStringLiteral("delete from PITY"), QStringLiteral("where PITID = :OLD_PITID")});
    upPity.AutoCommit = false;
    upPity.SetDataSet(&Pity);
    Pity.UpdateObject = &upPity;

    const QStringList key = {QStringLiteral("PITID"), QStringLiteral("POLE")};
    SetUpValueTable(qLiczby, upLiczby, Baza, trLiczby, QStringLiteral("LICZBY"), key,
                    QStringLiteral("LICZBA"));
    SetUpValueTable(qKwoty, upKwoty, Baza, trKwoty, QStringLiteral("KWOTY"), key, QStringLiteral("KWOTA"));
    SetUpValueTable(qTeksty, upTeksty, Baza, trTeksty, QStringLiteral("TEKSTY"), key,
                    QStringLiteral("TEKST"));
    SetUpValueTable(qOpisy, upOpisy, Baza, trOpisy, QStringLiteral("OPISY"), key, QStringLiteral("OPIS"));
    SetUpValueTable(qDaty, upDaty, Baza, trDaty, QStringLiteral("DATY"), key, QStringLiteral("DATA"));
    SetUpValueTable(qLogiczne, upLogiczne, Baza, trLogiczne, QStringLiteral("LOGICZNE"),
                    key + QStringList{QStringLiteral("NUMER")}, QStringLiteral("ZAZNACZ"));
    SetUpValueTable(Zmienne, upZmienne, Baza, trZmienne, QStringLiteral("ZMIENNE"),
                    {QStringLiteral("PITID"), QStringLiteral("NAZWA")}, QStringLiteral("WART"));
    Zmienne.BeforeOpen = [this](Dataset& d) { PityBeforeOpen(d); };

    SetUpList(
        Margin, Baza, trMargin, QStringLiteral("Margin"),
        {QStringLiteral("Select *"), QStringLiteral("From Margin"), QStringLiteral("Where Symbol=:Symbol")});
    upMargin.SetModifySQL({QStringLiteral("update MARGIN set LEWO = :LEWO, GORA = :GORA"),
                           QStringLiteral("where SYMBOL = :OLD_SYMBOL and STRONA = :OLD_STRONA")});
    upMargin.SetInsertSQL({QStringLiteral("insert into MARGIN (SYMBOL, STRONA, LEWO, GORA)"),
                           QStringLiteral("values (:SYMBOL, :STRONA, :LEWO, :GORA)")});
    upMargin.SetDeleteSQL({QStringLiteral("delete from MARGIN"),
                           QStringLiteral("where SYMBOL = :OLD_SYMBOL and STRONA = :OLD_STRONA")});
    upMargin.AutoCommit = false;
    upMargin.SetDataSet(&Margin);
    Margin.UpdateObject = &upMargin;

    SetUpList(q, Baza, trq, QStringLiteral("q"), {});
    // The look-ups over the declaration headers, the suggestion lists and the reads of
    // whole declarations only read: read-only transactions cost next to nothing. Ids are
    // drawn from their sequences, which no transaction undoes, in a read-only one too.
    for (Transaction* tr : {&trq, &trImiona, &trMeskie, &trZenskie, &trRead, &TrFunc})
        tr->SetReadOnly(true);

    // A header row posted joins the suggestion lists once its transaction commits.
    Pity.Subscribe([this](DatasetEvent event) {
        if (event == DatasetEvent::RowChanged)
            Podpowiedzi.Posted(Pity);
    });
    SetUpList(Imiona, Baza, trImiona, QStringLiteral("Imiona"),
              {QStringLiteral("Select Imie, Plec"), QStringLiteral("From Imiona"),
               QStringLiteral("Order by Imie")});
    SetUpList(Meskie, Baza, trMeskie, QStringLiteral("Meskie"),
              {QStringLiteral("Select Imie"), QStringLiteral("From Imiona"), QStringLiteral("Where Plec='M'"),
               QStringLiteral("Order by Imie")});
    SetUpList(Zenskie, Baza, trZenskie, QStringLiteral("Zenskie"),
              {QStringLiteral("Select Imie"), QStringLiteral("From Imiona"), QStringLiteral("Where Plec='K'"),
               QStringLiteral("Order by Imie")});

    GetNewPodatId.StoredProcName = QStringLiteral("GETPODATID");
    GetNewPitId.StoredProcName = QStringLiteral("GETPITID");

    BledyTbl.Name = QStringLiteral("BledyTbl");
    BledyTbl.Open();

    // A connection attached again after it was lost finds the registers where they were.
    Baza.BeforeReconnect = [this] {
        const auto at = [](Table& rows) -> std::optional<int> {
            if (!rows.Active())
                return std::nullopt;
            return rows.IsEmpty() ? 0 : rows.FieldByName(u"PODATID").AsInteger();
        };
        podatnikAt_ = at(Podatnik);
        firmyAt_ = at(Firmy);
    };
    Baza.AfterReconnect = [this] {
        for (auto [rows, at] : {std::pair{&Podatnik, podatnikAt_}, std::pair{&Firmy, firmyAt_}})
            if (at) {
                rows->Open();
                rows->Locate(QStringLiteral("PodatId"), FieldValue(*at));
            }
        podatnikAt_.reset();
        firmyAt_.reset();
    };

    // The shared window-placement object lives as long as the data module.
    WindowPlacement = new TWindow;
    WindowPlacement->AppName = QStringLiteral("Ewidar");
}

TDM::~TDM() {
    delete WindowPlacement;
    WindowPlacement = nullptr;
    Podpowiedzi.Forget();
    try {
        Baza.Disconnect(); // commits every transaction still active
    } catch (const DbError&) {
        // The program is ending; there is nobody left to tell.
    }
}

void TDM::ShowWarning(const QString& text) {
    Prompt::Current().Warning(text, QStringLiteral("Uwaga"));
}

bool TDM::Confirm(const QString& text) {
    return Prompt::Current().Confirm(text, QStringLiteral("Potwierdzenie"));
}

void TDM::PityBeforeOpen(Dataset&) {
    Pity.SetDisplayFormat(QStringLiteral("DATA_WPR"), QStringLiteral("dd-mm-yyyy"));
}

void TDM::Connect(const QString& name, const QString& user, const QString& password) {
    Podpowiedzi.Forget(); // the lists of the database connected before
    Baza.Disconnect();
    Baza.DatabaseName = name;
    Baza.UserName = user;
    Baza.Password = password;
    Baza.Connect();
}

bool HeldByAnotherProgram(const DbError& error) {
    return error.HasCode(isc_already_opened);
}

SaveConflict ConflictOf(const DbError& error) {
    for (const ISC_STATUS code : {isc_lock_conflict, isc_deadlock, isc_update_conflict, isc_lock_timeout})
        if (error.HasCode(code))
            return SaveConflict::Concurrent;
    // The row the save was changing went away under it.
    if (error.HasCode(isc_no_cur_rec))
        return SaveConflict::Deleted;
    if (const auto* failed = dynamic_cast<const UpdateFailed*>(&error); failed && failed->RowGone())
        return SaveConflict::Deleted;
    return SaveConflict::None;
}

namespace {
const char* const StoredTables[] = {"PITY", "PODATNIK", "FIRMY"};
const char* const StoredKeys[] = {"PITID", "PODATID", "PODATID"};
} // namespace

std::optional<std::int64_t> StoredVersion(SavedItem item, int id) {
    const auto at = static_cast<std::size_t>(item);
    Transaction tr(&DM->Baza);
    tr.SetReadOnly(true);
    Query q(&DM->Baza, &tr);
    q.SetSQL(
        {QStringLiteral("select %1 from %2 where %3 = :ID")
             .arg(Table::RecordVersion, QLatin1String(StoredTables[at]), QLatin1String(StoredKeys[at]))});
    q.ParamByName(QStringLiteral("ID")) = id;
    q.Open();
    const std::optional<std::int64_t> version =
        q.IsEmpty() ? std::nullopt : std::optional(q.ValueAt(0, 0).AsInt64());
    tr.Commit();
    return version;
}

std::optional<bool> StoredNow(SavedItem item, int id) {
    try {
        return StoredVersion(item, id).has_value();
    } catch (const DbError&) {
        return std::nullopt;
    }
}

void RethrowSaveFailure(const DbError& error, SavedItem item, int id) {
    // A lost connection is told as such; reading would only attach again behind it.
    if (id != 0 && !ConnectionLost(error)) {
        if (const std::optional<bool> stored = StoredNow(item, id)) {
            if (!*stored)
                throw DbError(DeletedMeanwhileMessage(item));
            if (ConflictOf(error) == SaveConflict::Deleted)
                throw DbError(ChangedMeanwhileMessage(item));
        }
    }
    switch (ConflictOf(error)) {
    case SaveConflict::Concurrent:
        throw DbError(ConcurrentSaveMessage(item));
    case SaveConflict::Deleted:
        throw DbError(DeletedMeanwhileMessage(item));
    case SaveConflict::None:
        break;
    }
    throw;
}

namespace {
// The datasets a declaration's save writes, with their own transactions.
template <typename F> void ForEachSaved(TDM& dm, F&& f) {
    f(dm.Pity, dm.trPity);
    f(dm.qLiczby, dm.trLiczby);
    f(dm.qKwoty, dm.trKwoty);
    f(dm.qTeksty, dm.trTeksty);
    f(dm.qOpisy, dm.trOpisy);
    f(dm.qDaty, dm.trDaty);
    f(dm.qLogiczne, dm.trLogiczne);
    f(dm.Zmienne, dm.trZmienne);
}

// Ends what the saved datasets' own transactions hold: a header posted there is written.
void CommitOwn(TDM& dm) {
    ForEachSaved(dm, [](Query&, Transaction& own) {
        if (own.InTransaction())
            own.Commit();
    });
    dm.Podpowiedzi.Committed();
}
} // namespace

TDM::Save::Save(TDM& dm) : dm_(dm) {
    if (dm_.saving_)
        throw DbError::Internal(QStringLiteral("A declaration is already being saved"));
    if (dm_.reading_)
        throw DbError::Internal(QStringLiteral("A declaration is being read"));
    // What the calls of the save are doing, told if the server stops answering.
    DbActivity::Enter(QStringLiteral("zapis deklaracji"));
    try {
        CommitOwn(dm_);
        dm_.trSave.StartTransaction();
    } catch (...) {
        DbActivity::Leave();
        throw;
    }
    began_ = dm_.trSave.Starts();
    ForEachSaved(dm_, [&](Query& query, Transaction&) { query.SetTransaction(&dm_.trSave); });
    dm_.saving_ = true;
}

void TDM::Save::Restore() {
    ForEachSaved(dm_, [](Query& query, Transaction& own) {
        query.Close();
        query.SetTransaction(&own);
    });
    dm_.saving_ = false;
    dm_.drawnInSave_.clear();
    dm_.openedInSave_.clear();
    done_ = true;
    DbActivity::Leave();
}

void TDM::Save::Commit() {
    if (done_)
        return;
    // A connection lost and attached again in the middle of the save ended the transaction
    // that holds its first part, and a statement after it began another: committing that
    // would store a part of the declaration. The save fails as the lost connection it met.
    if (dm_.trSave.Starts() != began_) {
        const std::vector<std::intptr_t> codes = {isc_network_error};
        throw DbError(DbFailureText(codes, {}), codes);
    }
    dm_.trSave.Commit();
    dm_.Podpowiedzi.Committed();
    Restore();
}

bool TDM::OpensEmpty(const Query& query, int pitId) {
    if (!saving_ || std::find(drawnInSave_.begin(), drawnInSave_.end(), pitId) == drawnInSave_.end())
        return false;
    const std::pair<const Query*, int> opening{&query, pitId};
    if (std::find(openedInSave_.begin(), openedInSave_.end(), opening) != openedInSave_.end())
        return false; // it may hold what this save has written
    openedInSave_.push_back(opening);
    return true;
}

TDM::Read::Read(TDM& dm) : dm_(dm) {
    if (dm_.saving_ || dm_.reading_)
        return;
    DbActivity::Enter(QStringLiteral("odczyt deklaracji"));
    try {
        CommitOwn(dm_);
        // The read transaction stays open from one read to the next: read-only and read
        // committed, it holds nothing back on the server, each statement sees what is
        // committed when it runs, and no start or end of a transaction is written to the
        // database.
        if (!dm_.trRead.InTransaction())
            dm_.trRead.StartTransaction();
    } catch (...) {
        DbActivity::Leave();
        throw;
    }
    ForEachSaved(dm_, [&](Query& query, Transaction&) { query.SetTransaction(&dm_.trRead); });
    dm_.reading_ = true;
    outer_ = true;
}

TDM::Read::~Read() {
    if (!outer_)
        return;
    ForEachSaved(dm_, [](Query& query, Transaction& own) {
        query.Close();
        query.SetTransaction(&own);
    });
    dm_.reading_ = false;
    DbActivity::Leave();
}

TDM::Save::~Save() {
    if (done_)
        return;
    try {
        if (dm_.trSave.InTransaction())
            dm_.trSave.Rollback();
    } catch (const DbError&) {
        // The connection is gone; the server drops the unfinished transaction itself.
    }
    dm_.Podpowiedzi.RolledBack();
    Restore();
}

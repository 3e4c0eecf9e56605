// The suggestion lists drawn from the declaration headers: kept by the database in their
// table, read afresh as screens open, and on a database without the table read once, kept
// and grown by every saved header; either way exactly as reading the headers gives them.

#include "core/HeaderListsTable.h"
#include "core/ValueStore.h"
#include "support/DirectSql.h"
#include "support/DmFixture.h"
#include "support/HeaderRow.h"
#include "support/OtherUser.h"

#include <optional>

namespace {

const QString Null = QStringLiteral("<null>");

// One header's values of the listed columns; a missing one is null.
struct Values {
    std::optional<QString> urzad, miasto = {}, ulica = {}, kraj = {};
};

class SuggestionListsTest : public DmFixture {
protected:
    // Writes a header as a declaration's save does: in the save's one transaction.
    void Save(int pitId, const Values& v, bool commit = true) {
        TDM::Save save(*DM);
        Query& p = InsertHeader({pitId, "P5", "15", 7, "N", QDate(2006, 1, 2)});
        const std::pair<const char16_t*, const std::optional<QString>*> columns[] = {
            {u"URZAD", &v.urzad}, {u"MIASTO", &v.miasto}, {u"ULICA", &v.ulica}, {u"KRAJ", &v.kraj}};
        for (const auto& [column, value] : columns)
            if (*value)
                p.FieldByName(column).SetAsString(**value);
        p.Post();
        ClosePity();
        if (commit)
            save.Commit();
    }

    static QStringList Kept(const Dataset& list) {
        QStringList out;
        for (int r = 0; r < list.RecordCount(); ++r)
            out << (list.ValueAt(r, 0).IsNull() ? Null : list.ValueAt(r, 0).AsString());
        return out;
    }

    // The list as reading it afresh gives it.
    static QStringList Fresh(const QString& column) {
        Transaction tr(&DM->Baza);
        tr.SetReadOnly(true);
        tr.StartTransaction();
        Query q(&DM->Baza, &tr);
        q.SetSQL({QStringLiteral("select distinct %1 from PITY order by %1").arg(column)});
        q.Open();
        QStringList out;
        for (int r = 0; r < q.RecordCount(); ++r)
            out << (q.ValueAt(r, 0).IsNull() ? Null : q.ValueAt(r, 0).AsString());
        tr.Commit();
        return out;
    }

    static std::vector<SuggestionList*> Lists() {
        return {&DM->Urzedy, &DM->Kraje, &DM->Powiaty, &DM->Gminy, &DM->Miasta, &DM->Ulice, &DM->Poczty};
    }

    // The lists as their next use gives them (read again where the database keeps them)
    // against a pass over the headers.
    static void ExpectKeptAsFresh(const char* after) {
        for (SuggestionList* list : Lists()) {
            list->Open();
            ASSERT_TRUE(list->Active()) << list->Name.toStdString() << " after " << after;
            EXPECT_EQ(Kept(*list), Fresh(list->Column())) << list->Name.toStdString() << " after " << after;
        }
    }

    // Headers already in the database when the lists are first read: Polish letters, both
    // cases, an empty and a missing value.
    void StoreEarlierHeaders() {
        const Values headers[] = {
            {QStringLiteral("US Łódź"), QStringLiteral("Lublin"), QStringLiteral("Zielona"),
             QStringLiteral("Polska")},
            {QStringLiteral("US Katowice"), QStringLiteral("Łomża"), QStringLiteral("ślusarska"), {}},
            {QStringLiteral("US Lublin"), QStringLiteral("lublin"), QStringLiteral(""),
             QStringLiteral("Polska")},
            {{}, QStringLiteral("Ząbki"), QStringLiteral("Ąwiczna"), QStringLiteral("Niemcy")},
            {QStringLiteral("US Łódź"), QStringLiteral("Cieszyn"), QStringLiteral("Alejowa"), {}},
        };
        int pitId = 100;
        for (const Values& v : headers)
            Save(++pitId, v);
    }

    // The database as one made before the lists' table: without the table, its procedure
    // and its trigger.
    static void DropListsTable() {
        for (const char* sql :
             {"drop trigger PITY_PODPOWIEDZI", "drop procedure PODPOWIEDZ", "drop table PODPOWIEDZI"})
            Exec(QString::fromLatin1(sql));
    }
    // Connected again as a clerk who may write the declarations but may not change the
    // header table's metadata, and so cannot add the lists' trigger.
    void ConnectAsClerk() {
        Exec(QStringLiteral("grant all on PITY to GOSC"));
        Exec(QStringLiteral("grant select on IMIONA to GOSC"));
        DM->Connect(DatabasePath(), QStringLiteral("GOSC"), QStringLiteral("gosc"));
    }
    static QString ListsObjectsSource() {
        const auto squeezed = [](const QString& sql) { return Scalar(sql).AsString().simplified(); };
        return squeezed(QStringLiteral("select RDB$PROCEDURE_SOURCE from RDB$PROCEDURES "
                                       "where RDB$PROCEDURE_NAME = 'PODPOWIEDZ'")) +
               QLatin1Char('|') +
               squeezed(QStringLiteral("select RDB$TRIGGER_SOURCE from RDB$TRIGGERS "
                                       "where RDB$TRIGGER_NAME = 'PITY_PODPOWIEDZI'"));
    }

    // Every saved header's values where a pass over the headers puts them.
    void SavedHeadersAddTheirValues() {
        StoreEarlierHeaders();
        OpenLookups();
        ExpectKeptAsFresh("the first read");
        struct Case {
            const char* what;
            Values values;
        };
        const Case cases[] = {
            {"values already held",
             {QStringLiteral("US Łódź"), QStringLiteral("Lublin"), QStringLiteral("Zielona")}},
            {"the same letters in the other case",
             {QStringLiteral("us łódź"), QStringLiteral("LUBLIN"), QStringLiteral("Ślusarska")}},
            {"Polish letters after their base letter",
             {QStringLiteral("US Lódź"), QStringLiteral("Łowicz"), QStringLiteral("Awiczna"),
              QStringLiteral("Łotwa")}},
            {"before the first and after the last",
             {QStringLiteral("Naczelnik"), QStringLiteral("Żary"), QStringLiteral("aleja"),
              QStringLiteral("Austria")}},
            {"an empty value where none was",
             {QStringLiteral(""), QStringLiteral(""), QStringLiteral("Zielona")}},
            {"a missing value where none was", {QStringLiteral("US Łódź"), {}, {}, {}}},
            {"trailing spaces the database compares away",
             {QStringLiteral("US Katowice  "), QStringLiteral("Cieszyn ")}},
            {"the shorter spelling again", {QStringLiteral("US Katowice"), QStringLiteral("Cieszyn")}},
            {"a spelling between the two", {QStringLiteral("US Katowice "), QStringLiteral("Cieszyn  ")}},
            {"a value equal but for a digit", {QStringLiteral("US Łódź 2"), QStringLiteral("Lublin1")}},
        };
        int pitId = 200;
        for (const Case& c : cases) {
            Save(++pitId, c.values);
            ExpectKeptAsFresh(c.what);
        }
        // Offered as before: the type-ahead finds the new office by the start of its name.
        ASSERT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("us lódź"), {true, true}));
        EXPECT_EQ(DM->Urzedy.FieldByName(u"URZAD").AsString(), QStringLiteral("US Lódź"));
    }
};

TEST_F(SuggestionListsTest, ASavedHeaderAddsItsValuesWhereReadingAgainWouldPutThem) {
    SavedHeadersAddTheirValues();
    EXPECT_EQ(KnownHeaderListSource(DM->Baza), HeaderListSource::Table);
}

TEST_F(SuggestionListsTest, WithoutTheTableAndTheRightToAddItTheHeadersServeAsBefore) {
    DropListsTable();
    ConnectAsClerk();
    SavedHeadersAddTheirValues();
    EXPECT_EQ(KnownHeaderListSource(DM->Baza), HeaderListSource::Headers);
    EXPECT_EQ(
        Scalar(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'PODPOWIEDZI'"))
            .AsInteger(),
        0);
}

TEST_F(SuggestionListsTest, AnOlderDatabaseGetsTheTableFilledAtItsFirstConnection) {
    const QString created = ListsObjectsSource();
    DropListsTable();
    StoreEarlierHeaders();
    DM->Connect(DatabasePath(), Db().User(), Db().Password());
    OpenLookups();
    EXPECT_EQ(KnownHeaderListSource(DM->Baza), HeaderListSource::Table);
    ExpectKeptAsFresh("the first connection");
    // What the program adds is what a new database is created with.
    EXPECT_EQ(ListsObjectsSource(), created);
    Save(301, {QStringLiteral("US Nowy"), QStringLiteral("Nowa Wieś")});
    ExpectKeptAsFresh("a save after");
}

TEST_F(SuggestionListsTest, ListsKeptByTheDatabaseOfferWhatAnotherCopySavedOnceAScreenOpens) {
    StoreEarlierHeaders();
    OpenLookups();
    // A save that fails before its commit adds nothing.
    Save(301, {QStringLiteral("US Wycofany")}, false);
    OpenUrzedy();
    EXPECT_FALSE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Wycofany")));
    // Another copy of the program saves a header with a new office: offered from the next
    // opening of a screen on, without a restart.
    OtherUser other(Db());
    other.Run(QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR, URZAD) "
                             "values (:ID, 'P5', '15', 8, 'N', '2006-01-02', 'US Obcy')"),
              302);
    other.Commit();
    EXPECT_FALSE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Obcy")));
    ReadHeaderListsAfresh();
    OpenUrzedy();
    EXPECT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Obcy")));
    ExpectKeptAsFresh("another copy's save");
}

TEST_F(SuggestionListsTest, TwoUsersSavingTheSameNewValueAtOnceBothSave) {
    OtherUser other(Db());
    other.Run(
        QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR, URZAD, MIASTO) "
                       "values (:ID, 'P5', '15', 8, 'N', '2006-01-02', 'US Wspólny', 'Gdynia')"),
        401);
    // The other user's value is not committed yet: this save meets its key and goes on.
    Save(402, {QStringLiteral("US Wspólny"), QStringLiteral("Gdynia")});
    other.Commit();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODPOWIEDZI where LISTA = 'URZAD' and "
                                    "WARTOSC = 'US Wspólny'"))
                  .AsInteger(),
              1);
    ExpectKeptAsFresh("two saves at once");
}

TEST_F(SuggestionListsTest, WithoutTheTableOnlyCommittedHeadersJoinAndTheListsAreNotReadAgain) {
    DropListsTable();
    ConnectAsClerk();
    StoreEarlierHeaders();
    OpenLookups();
    // A save that fails before its commit leaves the lists as they were.
    Save(301, {QStringLiteral("US Wycofany")}, false);
    EXPECT_FALSE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Wycofany")));
    // A header written outside the program is not seen until the next run: the lists, each
    // a pass over the headers, are not read again, and a later save only adds its own values.
    Exec(QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR, URZAD) "
                        "values (302, 'P5', '15', 8, 'N', '2006-01-02', 'US Obcy')"));
    Save(303, {QStringLiteral("US Nowy")});
    EXPECT_FALSE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Obcy")));
    EXPECT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Nowy")));
    // A header written outside a declaration's save commits when its dataset closes.
    InsertHeader({304, "N1", "4", 7, "N", QDate(2006, 1, 2)});
    DM->Pity.FieldByName(u"URZAD").SetAsString(QStringLiteral("US Bez Zapisu"));
    DM->Pity.Post();
    EXPECT_FALSE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Bez Zapisu")));
    ClosePity();
    EXPECT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Bez Zapisu")));
    // The name lists are kept too; forgetting the header lists reads them afresh.
    EXPECT_GT(DM->Meskie.RecordCount(), 50);
    CloseLookups();
    EXPECT_FALSE(DM->Urzedy.Active());
    EXPECT_TRUE(DM->Imiona.Active());
    OpenUrzedy();
    EXPECT_TRUE(DM->Urzedy.Locate(QStringLiteral("Urzad"), QStringLiteral("US Obcy")));
}

TEST_F(SuggestionListsTest, ListsReadAheadTakeInWhatWasSavedMeanwhile) {
    StoreEarlierHeaders();
    DM->ReadSuggestionsAhead();
    // Saved while the reader may or may not have read the towns yet.
    Save(401, {QStringLiteral("US Zakopane"), QStringLiteral("Łańcut"), QStringLiteral("Polna")});
    OpenMiasta(); // read next, if not read yet, and waited for alone
    EXPECT_TRUE(DM->Miasta.Locate(QStringLiteral("Miasto"), QStringLiteral("Łańcut")));
    // Saved after the reader read the rest, before they are taken.
    DM->Podpowiedzi.WaitForReadAhead();
    Save(402, {QStringLiteral("US Żywiec"), QStringLiteral("łańcut"), QStringLiteral(""),
               QStringLiteral("Czechy")});
    OpenLookups();
    ExpectKeptAsFresh("reading ahead");
    Save(403, {QStringLiteral("US Bochnia"), QStringLiteral("Bochnia")});
    ExpectKeptAsFresh("a save after reading ahead");
}

TEST_F(SuggestionListsTest, ReadingAheadEndsWithTheConnection) {
    StoreEarlierHeaders();
    DM->ReadSuggestionsAhead();
    // Connecting again drops the lists of the database connected before, read or not.
    DM->Connect(DatabasePath(), Db().User(), Db().Password());
    EXPECT_FALSE(DM->Urzedy.Active());
    OpenLookups();
    ExpectKeptAsFresh("connecting again");
}

} // namespace

// The value store on a real database: what a setter writes, inserts or skips, and what
// the getters answer around the open / close pattern.

#include "core/ValueStore.h"

#include "support/DmFixture.h"

#include <functional>

using namespace currency_literals;

namespace {

// One value table with a value and a different one, to drive the same rules over all seven.
struct ValueKind {
    const char* name;
    std::function<void(int)> open;
    std::function<void()> close;
    std::function<void(int, int)> setValue; // pitId, which: 0 empty, 1 a value, 2 another
    std::function<int(int)> get;            // which of the three the stored value is (-1 otherwise)
    std::function<Query&()> dataset;
    std::function<TIBUpdateSQLW&()> update;
};

std::vector<ValueKind> Kinds() {
    const QString texts[] = {QString(), QStringLiteral("Łódź"), QStringLiteral("ŁÓDŹ")};
    const Currency amounts[] = {0.00_zl, 1234.56_zl, -0.01_zl};
    const QDate dates[] = {QDate(), QDate(2006, 3, 5), QDate(1899, 12, 30)};
    auto which = [](auto value, const auto& table) {
        for (int i = 0; i < 3; ++i)
            if (table[i] == value)
                return i;
        return -1;
    };
    return {
        {"LICZBY", OpenLiczby, CloseLiczby,
         [](int id, int w) {
             SetLiczba(id, 7, w == 0 ? 0 : w == 1 ? 5 : -3);
         },
         [](int id) {
             const int v = GetLiczba(id, 7);
             return v == 0 ? 0 : v == 5 ? 1 : v == -3 ? 2 : -1;
         },
         [] { return std::ref(DM->qLiczby); }, [] { return std::ref(DM->upLiczby); }},
        {"KWOTY", OpenKwoty, CloseKwoty, [=](int id, int w) { SetKwota(id, 7, amounts[w]); },
         [=](int id) { return which(GetKwota(id, 7), amounts); }, [] { return std::ref(DM->qKwoty); },
         [] { return std::ref(DM->upKwoty); }},
        {"TEKSTY", OpenTeksty, CloseTeksty, [=](int id, int w) { SetTekst(id, 7, texts[w]); },
         [=](int id) { return which(GetTekst(id, 7), texts); }, [] { return std::ref(DM->qTeksty); },
         [] { return std::ref(DM->upTeksty); }},
        {"OPISY", OpenOpisy, CloseOpisy, [=](int id, int w) { SetOpis(id, 7, texts[w]); },
         [=](int id) { return which(GetOpis(id, 7), texts); }, [] { return std::ref(DM->qOpisy); },
         [] { return std::ref(DM->upOpisy); }},
        {"DATY", OpenDaty, CloseDaty, [=](int id, int w) { SetData(id, 7, dates[w]); },
         [=](int id) { return which(GetData(id, 7), dates); }, [] { return std::ref(DM->qDaty); },
         [] { return std::ref(DM->upDaty); }},
        // A check mark has only two states: "another value" is set again after clearing.
        {"LOGICZNE", OpenLogiczne, CloseLogiczne, [](int id, int w) { SetLogiczne(id, 7, 2, w != 0); },
         [](int id) { return GetLogiczne(id, 7, 2) ? 1 : 0; }, [] { return std::ref(DM->qLogiczne); },
         [] { return std::ref(DM->upLogiczne); }},
        {"ZMIENNE", OpenZmienne, CloseZmienne,
         [=](int id, int w) { SetZmienna(id, QStringLiteral("BIURO_NIP"), texts[w]); },
         [=](int id) { return which(GetZmienna(id, QStringLiteral("BIURO_NIP")), texts); },
         [] { return std::ref(DM->Zmienne); }, [] { return std::ref(DM->upZmienne); }},
    };
}

using ValueStoreTest = DmFixture;

TEST_F(ValueStoreTest, SettersInsertOnlyValuesAndRewriteOnlyChanges) {
    for (const ValueKind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        TIBUpdateSQLW& up = k.update();
        k.open(10);
        k.setValue(10, 0); // empty value, no row: nothing is written
        EXPECT_EQ(up.Executed(), 0u);
        EXPECT_EQ(k.dataset().RecordCount(), 0);
        EXPECT_EQ(k.get(10), 0);

        k.setValue(10, 1);
        EXPECT_EQ(up.Executed(), 1u);
        k.setValue(10, 1); // the same value again writes nothing
        EXPECT_EQ(up.Executed(), 1u);
        k.close();

        k.open(10);
        EXPECT_EQ(k.get(10), 1);
        k.setValue(10, 0); // clearing keeps the row, holding the empty value
        EXPECT_EQ(up.Executed(), 2u);
        k.close();
        k.open(10);
        EXPECT_EQ(k.dataset().RecordCount(), 1);
        EXPECT_EQ(k.get(10), 0);
        k.setValue(10, 2);
        k.close();
        EXPECT_EQ(k.get(10), 0) << "a closed table answers the empty value";
        k.open(10);
        EXPECT_EQ(k.get(10), k.name == std::string("LOGICZNE") ? 1 : 2);
        k.close();
    }
}

TEST_F(ValueStoreTest, ClosedTablesIgnoreSettersAndOpeningAnotherDeclarationCommits) {
    for (const ValueKind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        k.setValue(20, 1); // not open: nothing happens
        EXPECT_EQ(k.update().Executed(), 0u);
        k.open(20);
        k.setValue(20, 1);
        k.open(21); // commits declaration 20 on the way
        EXPECT_EQ(k.get(20), 0) << "only declaration 21 is loaded";
        k.open(20);
        EXPECT_EQ(k.get(20), 1);
        k.close();
    }
}

TEST_F(ValueStoreTest, KeysAndTextsCompareExactly) {
    OpenTeksty(1);
    SetTekst(1, 3, QStringLiteral("abc"));
    SetTekst(1, 3, QStringLiteral("ABC"));
    EXPECT_EQ(DM->upTeksty.Executed(), 2u);
    EXPECT_EQ(GetTekst(1, 3), QStringLiteral("ABC"));
    EXPECT_EQ(GetTekst(1, 30), QString());
    EXPECT_EQ(GetTekst(2, 3), QString());
    CloseTeksty();

    OpenZmienne(0);
    SetZmienna(0, QStringLiteral("BIURO_NAZWA"), QStringLiteral("Biuro"));
    EXPECT_EQ(GetZmienna(0, QStringLiteral("BIURO_NAZWA")), QStringLiteral("Biuro"));
    EXPECT_EQ(GetZmienna(0, QStringLiteral("biuro_nazwa")), QString());
    EXPECT_EQ(GetZmienna(0, QStringLiteral("BIURO")), QString());
    CloseZmienne();
}

TEST_F(ValueStoreTest, CheckMarksReadOnlyCapitalTAsSet) {
    OpenLogiczne(1);
    SetLogiczne(1, 5, 1, true);
    SetLogiczne(1, 5, 2, false); // a cleared box without a row inserts nothing
    EXPECT_EQ(DM->qLogiczne.RecordCount(), 1);
    SetLogiczne(1, 5, 1, false);
    EXPECT_EQ(DM->qLogiczne.FieldByName(u"ZAZNACZ").AsString(), QStringLiteral("N"));
    DM->qLogiczne.Edit();
    DM->qLogiczne.FieldByName(u"ZAZNACZ").SetAsString(QStringLiteral("t"));
    DM->qLogiczne.Post();
    EXPECT_FALSE(GetLogiczne(1, 5, 1));
    CloseLogiczne();
}

TEST_F(ValueStoreTest, TextsAreCutToTheirColumnWhenStored) {
    OpenTeksty(1);
    SetTekst(1, 1, QString(120, u'x'));
    CloseTeksty();
    OpenTeksty(1);
    EXPECT_EQ(GetTekst(1, 1), QString(100, u'x'));
    SetTekst(1, 1, QString(120, u'x')); // the same long text again: nothing to write
    EXPECT_EQ(DM->upTeksty.Executed(), 1u);
    CloseTeksty();
}

} // namespace

// NIP-3 edition 3: prefill from the register (registered and residence addresses), a copy of
// the latest NIP-3 as an update, the header and text copies written on save, the paired
// boxes and the verification text ended by carriage returns.

#include "records/nip/TNip3.h"

#include "NipTesting.h"

namespace {

// Checks the path of a NIP-3 from the register or an earlier declaration, through its setters, to
// the stored rows and the verification text. Load with id 0 copies the person's latest NIP-3 if
// there is one and turns it into an update; otherwise it fills both addresses from the register
// and leaves the purpose open. The line checks start from Complete(), change one thing and compare
// the full text, including the character that ends a line.
class TNip3Test : public RecordTest {};

TEST_F(TNip3Test, ANewDeclarationTakesBothAddressesFromTheRegister) {
    const int client = AddRegisterRow(false, {{"NIP", GoodNip},
                                              {"PESEL", GoodPesel},
                                              {"PLEC", "K"},
                                              {"MELDKRAJ", "Polska"},
                                              {"MELDPOCZTA", "Sopot"},
                                              {"MELDTELEFON", "58 1"},
                                              {"MELDFAKS", "58 2"},
                                              {"MELDDATA", QDate(1990, 1, 1)},
                                              {"KRAJ", "Niemcy"},
                                              {"POCZTA", "Berlin"},
                                              {"TELEFON", "49 1"},
                                              {"FAKS", "49 2"},
                                              {"DATAZAMIESZK", QDate(2001, 1, 1)}});
    TNip3 r;
    r.Load(0, client);
    EXPECT_EQ(r.P1, GoodNip);
    EXPECT_EQ(r.P8, GoodPesel);
    EXPECT_EQ(r.P9, QStringLiteral("Nowak"));
    // PLEC K ticks box 1, the one SetKobieta sets; box 2 is for a man.
    EXPECT_TRUE(r.P16_1);
    EXPECT_EQ(r.P31, QStringLiteral("Polska"));
    EXPECT_EQ(r.P40, QStringLiteral("Sopot"));
    EXPECT_EQ(r.P41, QStringLiteral("58 1"));
    EXPECT_EQ(r.P42, QStringLiteral("58 2"));
    // The MELD columns fill the registered address up to 43, and the columns without that prefix
    // the residence address 14 positions later: post office 40 and 54, phone 41 and 55, date 43
    // and 57.
    EXPECT_EQ(r.P43, QDate(1990, 1, 1));
    EXPECT_EQ(r.P45, QStringLiteral("Niemcy"));
    EXPECT_EQ(r.P54, QStringLiteral("Berlin"));
    EXPECT_EQ(r.P55, QStringLiteral("49 1"));
    EXPECT_EQ(r.P56, QStringLiteral("49 2"));
    EXPECT_EQ(r.P57, QDate(2001, 1, 1));
    EXPECT_EQ(r.P66, QDate::currentDate());
    // Without an earlier declaration no purpose is guessed; the user has to choose it.
    EXPECT_FALSE(r.P4_1 || r.P4_2);
}

TEST_F(TNip3Test, SavedAndReloadedItKeepsItsHeaderCopiesAndSingleBoxes) {
    const int client = AddRegisterRow(false, {});
    TNip3 r;
    r.Load(0, client);
    r.P45 = QStringLiteral("Polska");
    r.P54 = QStringLiteral("Kraków 1");
    r.P44 = true;
    r.P61 = true;
    r.P26_2 = true;
    r.P69 = {QStringLiteral("Urząd"), QStringLiteral("Gminy")};
    ASSERT_TRUE(r.Save());
    // The residence country is also written to the header column, so the value set at 45 can be
    // read from the header row.
    EXPECT_EQ(HeaderColumn(r.PitId, "KRAJ").AsString(), QStringLiteral("Polska"));
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("3"));
    OpenTeksty(r.PitId);
    EXPECT_EQ(GetTekst(r.PitId, 54), QStringLiteral("Kraków 1"));
    CloseTeksty();
    OpenLogiczne(r.PitId);
    // A field without a box number in its name is stored as box 1 of its position.
    EXPECT_TRUE(GetLogiczne(r.PitId, 44, 1));
    EXPECT_TRUE(GetLogiczne(r.PitId, 61, 1));
    CloseLogiczne();

    TNip3 back;
    back.Load(r.PitId, client);
    EXPECT_EQ(back.P54, QStringLiteral("Kraków 1"));
    EXPECT_TRUE(back.P44);
    EXPECT_TRUE(back.P61);
    EXPECT_TRUE(back.P26_2);
    EXPECT_EQ(back.P69, r.P69);
    // The stored form needs a field to be found under the numbered name as well.
    EXPECT_NE(record::FieldByName<TNip3>(QStringLiteral("P44_1")), nullptr);
    EXPECT_NE(record::FieldByName<TNip3>(QStringLiteral("P61_1")), nullptr);
}

TEST_F(TNip3Test, ANewDeclarationAfterAnEarlierOneIsItsCopyAsAnUpdate) {
    const int client = AddRegisterRow(false, {{"NIP", GoodNip}});
    StoredDeclaration old;
    old.PodatId = client;
    old.Symbol = "N3";
    // The NIP differs from the register's on purpose: the copy must keep the declaration's number.
    // The date must not survive, being replaced by the current one.
    old.Header = {{"URZAD", "US Gdańsk"}, {"NIP", "111-111-11-11"}, {"DATA_DEKL", QDate(2004, 4, 4)}};
    old.Texts = {{7, "US Sopot"}, {58, "Bank"}};
    // The source is an identification, box 1 of position 4. In the copy that box must be cleared
    // and box 2 ticked.
    old.Boxes = {{4, 1}, {29, 2}};
    old.Store();
    TNip3 r;
    r.Load(0, client);
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(r.P1, QStringLiteral("111-111-11-11"));
    EXPECT_EQ(r.P5, QStringLiteral("US Gdańsk"));
    EXPECT_EQ(r.P7, QStringLiteral("US Sopot"));
    EXPECT_TRUE(r.P29_2);
    EXPECT_TRUE(r.P4_2);
    EXPECT_FALSE(r.P4_1);
    EXPECT_EQ(r.P66, QDate::currentDate());
}

TEST_F(TNip3Test, EachSetterSetsItsBoxAndClearsItsPartner) {
    TNip3 r;
    r.SetIdentyfikacyjne(true);
    r.SetAktualizacyjne(true);
    EXPECT_FALSE(r.P4_1);
    EXPECT_TRUE(r.P4_2);
    // Clearing a box does not tick its partner here, so both may end up empty, unlike the two-way
    // pairs of NIP-2.
    r.SetAktualizacyjne(false);
    EXPECT_FALSE(r.P4_1 || r.P4_2);
    // Box 2 means yes and box 1 no, so the later call must leave P6_1 ticked.
    r.SetZmianaDanychTak(true);
    r.SetZmianaDanychNie(true);
    EXPECT_TRUE(r.P6_1 && !r.P6_2);
    r.SetMezczyzna(true);
    r.SetKobieta(true);
    EXPECT_TRUE(r.P16_1 && !r.P16_2);
    r.SetPoprzedniUrzad(QStringLiteral("US"));
    EXPECT_EQ(r.P7, QStringLiteral("US"));
}

TEST_F(TNip3Test, AnEmptyRecordListsEveryRequiredPosition) {
    const TNip3 r;
    const QString zam = QStringLiteral(" (adres miejsca zameldowania)\r");
    // Some positions are absent because their condition is not met: 1 without the update purpose,
    // 17 while the woman's box is not ticked, and 45 to 57 while nothing asks for the residence
    // address. Lines are ended by a carriage return alone, so a line feed added to one would fail
    // the comparison.
    const QString expected =
        QStringLiteral(
            "Pozycja 4 - nie podano przeznaczenia formularza (Zgłoszenie identyfikacyjne/aktualizacyjne)\r"
            "Pozycja 5 - brak nazwy naczelnika urzędu skarbowego, do którego adresowane jest zgłoszenie\r"
            "Pozycja 8 - brak numeru PESEL\r"
            "Pozycja 11 - drugie imię nie podane\r"
            "Pozycja 12 - imię ojca nie podane\r"
            "Pozycja 13 - imię matki nie podane\r"
            "Pozycja 14 - data urodzenia nie podana\r"
            "Pozycja 15 - miejsce urodzenia nie podane\r"
            "Pozycja 16 - płeć nie została podana\r"
            "Pozycja 18 - rodzaj dokumentu stwierdzającego tożsamość nie podany\r"
            "Pozycja 19 - seria i numer dokumentu stwierdzającego tożsamość nie podany\r"
            "Pozycja 20 - obywatelstwo nie podane\r") +
        QStringLiteral("Pozycja 31 - kraj nie podany") + zam +
        QStringLiteral("Pozycja 32 - województwo nie podane") + zam +
        QStringLiteral("Pozycja 33 - powiat nie podany") + zam +
        QStringLiteral("Pozycja 34 - gmina nie podana") + zam +
        QStringLiteral("Pozycja 35 - ulica nie podana") + zam +
        QStringLiteral("Pozycja 36 - numer domu nie podany") + zam +
        QStringLiteral("Pozycja 38 - miejscowość nie podana") + zam +
        QStringLiteral("Pozycja 39 - kod pocztowy nie podany") + zam +
        QStringLiteral("Pozycja 43 - data zameldowania nie podana\r"
                       "Pozycja 64 - imię nie podane\r"
                       "Pozycja 65 - nazwisko nie podane\r"
                       "Pozycja 66 - data wypełnienia zgłoszenia nie podana\r");
    EXPECT_EQ(Verified(r), expected);
}

// A declaration without findings.
TNip3 Complete() {
    TNip3 r;
    r.SetIdentyfikacyjne(true);
    r.P5 = QStringLiteral("US");
    r.P8 = GoodPesel;
    // These are the texts asked for in any case. Position 17 is left out, being needed for a
    // woman, and so are the residence address and the account, which stay unasked while empty.
    for (QString* s : {&r.P11, &r.P12, &r.P13, &r.P15, &r.P18, &r.P19, &r.P20, &r.P31, &r.P32, &r.P33, &r.P34,
                       &r.P35, &r.P36, &r.P38, &r.P39, &r.P64, &r.P65})
        *s = QStringLiteral("x");
    r.P14 = QDate(1944, 5, 14);
    // The box has to agree with GoodPesel, a man's number: the other box gives the mismatch line
    // at 16 and asks for the family name at 17.
    r.SetMezczyzna(true);
    r.P43 = r.P66 = QDate(2005, 5, 5);
    return r;
}

TEST_F(TNip3Test, EachCheckWritesItsLine) {
    struct Case {
        const char* what;
        void (*change)(TNip3&);
        QString expected;
    };
    const Case cases[] = {
        {"complete", [](TNip3&) {}, QStringLiteral("W formularzu nie znaleziono błędów")},
        {"an invalid NIP of an update",
         [](TNip3& r) {
             // The setter also clears the identification box of Complete(), under which the empty
             // position 1 brought no line.
             r.SetAktualizacyjne(true);
             r.P1 = QStringLiteral("123");
         },
         QStringLiteral("Pozycja 1 - nieprawidłowy NIP\r")},
        {"an update without NIP", [](TNip3& r) { r.SetAktualizacyjne(true); },
         QStringLiteral("Pozycja 1 - brak NIP dla zgłoszenia aktualizacyjnego\r")},
        {"a previous office without box 2", [](TNip3& r) { r.P7 = QStringLiteral("US Sopot"); },
         QStringLiteral(
             "Pozycja 7 - należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2\r")},
        {"a woman's box for a man's PESEL", [](TNip3& r) { r.SetKobieta(true); },
         QStringLiteral("Pozycja 16 - niezgodność PESEL - płeć\rPozycja 17 - nazwisko rodowe nie podane\r")},
        {"a foreign number in Poland", [](TNip3& r) { r.P28 = QStringLiteral(" polska "); },
         QStringLiteral("Pozycja 28 - należy podać inny kraj\rPozycja 29 - cel nie podany\r"
                        "Pozycja 30 - numer nie podany\r")},
        {"correspondence to an empty residence address",
         [](TNip3& r) {
             // With the box at 44 ticked, the residence address is checked. Its other required
             // texts are filled, which leaves the town at 52 and the date at 57 to report.
             r.P44 = true;
             r.P45 = r.P46 = r.P47 = r.P48 = r.P49 = r.P50 = r.P53 = QStringLiteral("x");
         },
         QStringLiteral("Pozycja 52 - miejscowość nie podana (adres miejsca zamieszkania)\r"
                        "Pozycja 57 - data zamieszkania nie podana\r")},
        {"the resignation alone asks for the account", [](TNip3& r) { r.P61 = true; },
         QStringLiteral("Pozycja 58 - nazwa banku nie podana\rPozycja 59 - numer rachunku nie podany\r"
                        "Pozycja 60 - posiadacz rachunku nie podany\r")},
        {"an invalid account ends its line with a line feed",
         [](TNip3& r) {
             // Bank and holder are filled so that the wrong number is the single finding.
             r.P58 = r.P60 = QStringLiteral("x");
             r.P59 = BadAccount;
         },
         QStringLiteral("Pozycja 59 - nieprawidłowy numer rachunku\n")},
        {"a forwarding body's name of blank lines",
         [](TNip3& r) {
             r.P68 = GoodNip;
             // The list has two entries, but blank lines do not count as a name.
             r.P69 = {QStringLiteral("  "), QString()};
         },
         QStringLiteral("Pozycja 69 - nazwa pełna lub imię i nazwisko nie podane\r")},
    };
    for (const Case& c : cases) {
        // Complete() is built anew for each case, so the changes do not add up.
        TNip3 r = Complete();
        c.change(r);
        EXPECT_EQ(Verified(r), c.expected) << c.what;
    }
}

} // namespace

// NIP-2 edition 4: prefill from the company register and from an earlier NIP-2 of either
// edition, the status codes, the box groups of its own kinds, the account statuses and
// the findings of a fresh declaration.

#include "records/nip/TNip2_4.h"

#include "NipTesting.h"

namespace {

// Checks where a new edition four declaration gets its data and what its setters and verification
// make of it. Load with id 0 has three sources: an earlier declaration of edition four, copied
// with its own header; one of edition three, whose positions are translated while the names come
// from the register; or the register row alone. AddFirm supplies that row, and StoredDeclaration
// the earlier ones. The remaining tests drive the setters on an empty record, or run Verified and
// then read the findings it leaves, so the reading has to follow the call.
class TNip2_4Test : public RecordTest {
protected:
    int AddFirm(const Columns& extra = {}) {
        // Some values are wrong or surplus on purpose: the REGON and the first account fail their
        // checks, and the phone and the fourth bank are there to show that they are not taken
        // over.
        Columns columns = {
            {"NIP", "526-104-08-28"},  {"NAZWA", "Alfa Sp. z o.o."}, {"NAZWASKR", "Alfa"},
            {"REGON", "123456786"},    {"NAZWAORGREJ", "Sąd"},       {"DATAREJ", QDate(2001, 1, 2)},
            {"NUMERREJ", "KRS 1"},     {"MIASTO", "Gdańsk"},         {"FORMAPRAW", "1"},
            {"BILANS", "0"},           {"RODZDOKUM", "2"},           {"GLOWNADZIAL", "handel"},
            {"KODPKD", "4711Z"},       {"BANKNAZWA1", "Bank A"},     {"BANKKONTO1", BadAccount},
            {"BANKPOSIAD2", "Alfa"},   {"BANKNAZWA4", "Bank D"},     {"DOKKRAJ", "Polska"},
            {"DOKPOCZTA", "Gdańsk 1"}, {"TELEFON", "58 000"}};
        columns.insert(columns.end(), extra.begin(), extra.end());
        return AddRegisterRow(true, columns);
    }
};

TEST_F(TNip2_4Test, ANewDeclarationWithoutAnEarlierOneTakesTheRegister) {
    const int firm = AddFirm();
    TNip2_4 r;
    r.Load(0, firm);
    EXPECT_EQ(r.P1, QStringLiteral("526-104-08-28"));
    EXPECT_EQ(r.P8, QStringLiteral("Alfa Sp. z o.o."));
    EXPECT_EQ(r.P10, QStringLiteral("Alfa"));
    // 123456786 fails its check: the weights 8, 9, 2, 3, 4, 5, 6, 7 over the first eight digits
    // give 192, and 192 mod 11 is 5, not 6.
    EXPECT_EQ(r.P11Status.Hint, QStringLiteral("Nieprawidłowy REGON"));
    EXPECT_EQ(r.P13, QStringLiteral("Sąd"));
    EXPECT_EQ(r.P15, QDate(2001, 1, 2));
    EXPECT_EQ(r.P16, QStringLiteral("KRS 1"));
    EXPECT_EQ(r.P26, QStringLiteral("Gdańsk"));
    // The three register codes are one lower than their boxes: FORMAPRAW 1 ticks box 2, BILANS 0
    // ticks box 1 and RODZDOKUM 2 ticks box 3.
    EXPECT_TRUE(r.P35_2 && !r.P35_1);
    EXPECT_TRUE(r.P37_1 && !r.P37_2);
    EXPECT_TRUE(r.P55_3);
    EXPECT_EQ(r.P39, QStringList{QStringLiteral("handel")});
    EXPECT_EQ(r.P40, QStringLiteral("4711Z"));
    EXPECT_EQ(r.P46, QStringLiteral("Bank A"));
    // The account is tested while loading, even though the register gives no country for the bank:
    // an empty country counts as Poland.
    EXPECT_EQ(r.P48Status.Color, 255);
    // The banks lie five positions apart. The holder of the first is at 47, so BANKPOSIAD2 goes to
    // 52.
    EXPECT_EQ(r.P52, QStringLiteral("Alfa"));
    EXPECT_EQ(r.P59, QStringLiteral("Polska"));
    EXPECT_EQ(r.P68, QStringLiteral("Gdańsk 1"));
    // Phone, the fourth bank and the banks' countries are not taken.
    EXPECT_TRUE(r.P29.isEmpty() && r.P45.isEmpty() && r.P50.isEmpty());
    EXPECT_EQ(r.P112, QDate::currentDate());
    EXPECT_EQ(r.StatusText(), QStringLiteral("       "));
}

// The company editor keeps a date left empty as day 0: the declaration has no date there,
// so the register part is neither asked for nor its date taken as given.
TEST_F(TNip2_4Test, ARegisterDateOfDayZeroIsNoDate) {
    const int firm = AddRegisterRow(true, {{"NAZWA", "Beta"}, {"DATAREJ", QDate(1899, 12, 30)}});
    TNip2_4 r;
    r.Load(0, firm);
    EXPECT_TRUE(r.P15.isNull());
    EXPECT_FALSE(r.HasRejestr());
    Verified(r);
    for (int pole : {13, 14, 15, 16})
        EXPECT_TRUE(FindingsAt(pole).isEmpty()) << pole;
}

TEST_F(TNip2_4Test, ANewDeclarationOverAnEditionThreeOneMapsItsPositions) {
    const int firm = AddFirm();
    StoredDeclaration old;
    old.PodatId = firm;
    old.Symbol = "N2";
    // The two names of the declarant are carried over from this header, but NAZWA is not: the
    // register's name must win over "Stara nazwa".
    old.Header = {{"IMIE_DEKL", "Ewa"}, {"NAZW_DEKL", "Prezes"}, {"NAZWA", "Stara nazwa"}};
    // The numbers here are edition three positions. The texts at 34 and 41 have no counterpart
    // that may be filled, and are stored to show that they are left behind.
    old.Texts = {{10, "000331501"},     {11, "Sąd Rejonowy"}, {12, "KRS"},
                 {14, "0001"},          {25, "tel"},          {26, "fax"},
                 {42, "4711Z"},         {35, "Niemcy"},       {37, "DE-1"},
                 {38, "Francja"},       {40, "FR-2"},         {46, "Bank"},
                 {47, BadAccount},      {48, "Alfa"},         {51, "12345"},
                 {60, "526-104-08-28"}, {61, "Biuro"},        {71, "Poczta"},
                 {113, "Matka"},        {114, "M"},           {115, "111-111-11-12"},
                 {121, "Polska"},       {130, "Poczta M"},    {34, "+-+-+-+"},
                 {41, "działalność"}};
    old.Boxes = {{29, 2}, {30, 1}, {33, 2}, {58, 3}, {59, 1}, {31, 1}};
    old.Dates = {{13, QDate(1999, 3, 4)}, {28, QDate(1999, 5, 6)}};
    old.Store();

    TNip2_4 r;
    r.Load(0, firm);
    EXPECT_EQ(r.P8, QStringLiteral("Alfa Sp. z o.o.")); // names from the register
    EXPECT_EQ(r.P11, QStringLiteral("000331501"));
    // The earlier declaration wins over the register's faulty REGON. 000331501 is valid: its
    // weighted sum is 56, and 56 mod 11 is 1, the last digit.
    EXPECT_EQ(r.P11Status.Color, 0);
    EXPECT_EQ(r.P13, QStringLiteral("Sąd Rejonowy"));
    EXPECT_EQ(r.P14, QStringLiteral("KRS"));
    EXPECT_EQ(r.P15, QDate(1999, 3, 4));
    EXPECT_EQ(r.P16, QStringLiteral("0001"));
    EXPECT_EQ(r.P29, QStringLiteral("tel"));
    EXPECT_EQ(r.P30, QStringLiteral("fax"));
    EXPECT_EQ(r.P40, QStringLiteral("4711Z"));
    EXPECT_EQ(r.P41, QStringLiteral("Niemcy"));
    EXPECT_EQ(r.P42, QStringLiteral("DE-1"));
    EXPECT_EQ(r.P43, QStringLiteral("Francja"));
    EXPECT_EQ(r.P44, QStringLiteral("FR-2"));
    EXPECT_EQ(r.P46, QStringLiteral("Bank"));
    // The editions order these differently: the account was at 47 and its holder at 48, and now
    // the holder is at 47 and the account at 48. Copying by equal numbers would swap them.
    EXPECT_EQ(r.P47, QStringLiteral("Alfa"));
    EXPECT_EQ(r.P48, BadAccount);
    EXPECT_EQ(r.P48Status.Color, 255);
    EXPECT_EQ(r.P53, QStringLiteral("12345"));
    // The NIP was stored with dashes and arrives without them.
    EXPECT_EQ(r.P57, QStringLiteral("5261040828"));
    EXPECT_EQ(r.P58, QStringLiteral("Biuro"));
    EXPECT_EQ(r.P68, QStringLiteral("Poczta"));
    EXPECT_EQ(r.P93, QStringLiteral("Matka"));
    EXPECT_EQ(r.P94, QStringLiteral("1111111112"));
    // The translated number is tested as well: nine ones give a weighted sum of 45, and 45 mod 11
    // is 1, so the final 2 is wrong.
    EXPECT_EQ(r.P94Status.Color, 255);
    EXPECT_EQ(r.P95, QStringLiteral("M"));
    EXPECT_EQ(r.P96, QStringLiteral("Polska"));
    EXPECT_EQ(r.P105, QStringLiteral("Poczta M"));
    EXPECT_EQ(r.P113, QStringLiteral("Ewa"));
    EXPECT_EQ(r.P114, QStringLiteral("Prezes"));
    // The box keeps its number while its position changes: box 2 of 29 becomes box 2 of 34, and
    // box 3 of 58 becomes box 3 of 55.
    EXPECT_TRUE(r.P34_2);
    EXPECT_TRUE(r.P35_1);
    EXPECT_TRUE(r.P37_2 && !r.P37_1);
    EXPECT_TRUE(r.P55_3);
    EXPECT_TRUE(r.P56_1 && !r.P56_2);
    // Nothing else: no special legal form, status codes, main activity or kind of date.
    EXPECT_FALSE(nip::AnyBox(r, 36) || nip::AnyBox(r, 32));
    // The stored "+-+-+-+" has the right length, so it is the edition that keeps it out, not the
    // length rule.
    EXPECT_EQ(r.StatusText(), QStringLiteral("       "));
    EXPECT_TRUE(r.P39.isEmpty());
    EXPECT_TRUE(r.P33.isNull());
    EXPECT_EQ(r.P112, QDate::currentDate());
}

TEST_F(TNip2_4Test, ANewDeclarationCopiesTheLatestOfEditionFourWithItsHeader) {
    const int firm = AddFirm();
    TNip2_4 first;
    first.Load(0, firm);
    first.P8 = QStringLiteral("Nazwa z deklaracji");
    first.SetStatus(2, QStringLiteral("+"));
    first.SetSzczegolnaFormaPrawna(10, true);
    // A date in the past, so that the copy's current date can be told from a copied one.
    first.P112 = QDate(2005, 5, 5);
    ASSERT_TRUE(first.Save());
    // Two attachments of the same kind, tied to the declaration by GlPitId. They carry the
    // company's id and are stored later, yet the next Load must still copy the N2 declaration.
    for (const char* symbol : {"NB", "NB"}) {
        StoredDeclaration attachment;
        attachment.PodatId = firm;
        attachment.Symbol = symbol;
        attachment.GlPitId = first.PitId;
        attachment.Store();
    }

    TNip2_4 copy;
    copy.Load(0, firm);
    EXPECT_EQ(copy.PitId, 0);
    // Within edition four the declaration's own name is kept, although the register still has
    // another one.
    EXPECT_EQ(copy.P8, QStringLiteral("Nazwa z deklaracji"));
    EXPECT_EQ(copy.StatusText(), QStringLiteral(" +     "));
    EXPECT_TRUE(copy.P36_10);
    EXPECT_EQ(copy.P112, QDate::currentDate());
    // The count of attachments belongs to the stored declaration: a copy has none yet, while
    // loading the source by its id gives 2.
    EXPECT_EQ(copy.P107, 0);
    TNip2_4 stored;
    stored.Load(first.PitId, firm);
    EXPECT_EQ(stored.P107, 2);
    EXPECT_EQ(stored.P106 + stored.P108 + stored.P109, 0);
}

TEST_F(TNip2_4Test, StatusCodesTakeOnlyBlanksSignsAndSevenCharacterTexts) {
    TNip2_4 r;
    // An empty code and a blank both give a blank. With positions 6 and 7 untouched, the seven
    // characters are plus, blank, minus, blank, plus, blank, blank.
    const std::pair<int, const char*> codes[] = {{1, "+"}, {2, ""}, {3, "-"}, {4, " "}, {5, "+"}};
    for (const auto& [k, code] : codes)
        r.SetStatus(k, QString::fromLatin1(code));
    EXPECT_EQ(r.StatusText(), QStringLiteral("+ - +  "));
    // Refused are an unknown sign, a text of two signs and the positions 0 and 8 just outside 1 to
    // 7. The old code stays in place; it is not blanked.
    for (const auto& [k, code] :
         {std::pair{1, "x"}, std::pair{3, "+-"}, std::pair{0, "+"}, std::pair{8, "-"}})
        r.SetStatus(k, QString::fromLatin1(code));
    EXPECT_EQ(r.StatusText(), QStringLiteral("+ - +  "));
    EXPECT_EQ(TNip2_4::StatusChar(QStringLiteral("x")), QStringLiteral(" "));

    const int firm = AddFirm();
    // One text is too short and one too long, at two and nine characters. Both read as seven
    // blanks, and saving writes those blanks back over the bad text.
    for (const char* stored : {"+-", "+-+-+-+-"}) {
        StoredDeclaration old;
        old.PodatId = firm;
        old.Symbol = "N2";
        old.Wersja = "4";
        old.Texts = {{38, stored}};
        TNip2_4 read;
        read.Load(old.Store(), firm);
        EXPECT_EQ(read.StatusText(), QStringLiteral("       ")) << stored;
        ASSERT_TRUE(read.Save());
        OpenTeksty(read.PitId);
        EXPECT_EQ(GetTekst(read.PitId, 38), QStringLiteral("       "));
        CloseTeksty();
    }
}

TEST_F(TNip2_4Test, BoxGroupsFollowTheirOwnRules) {
    TNip2_4 r;
    r.SetSzczegolnaFormaPrawna(12, true);
    r.SetSzczegolnaFormaPrawna(5, true);
    EXPECT_TRUE(r.P36_5 && !r.P36_12);
    // Unlike a two-way pair, this group may be left without a tick. The two calls after it use
    // numbers outside the group and must change nothing.
    r.SetSzczegolnaFormaPrawna(5, false);
    r.SetSzczegolnaFormaPrawna(0, true);
    r.SetSzczegolnaFormaPrawna(35, true);
    EXPECT_FALSE(nip::AnyBox(r, 36));

    r.SetBilans(1, true);
    EXPECT_TRUE(r.P37_1 && !r.P37_2);
    r.SetBilans(2, true);
    EXPECT_TRUE(r.P37_2 && !r.P37_1);
    r.SetProwadzenieDokumentacji(1, true);
    r.SetProwadzenieDokumentacji(1, false); // clearing box 1 sets box 2
    EXPECT_TRUE(r.P56_2);
    r.P37_1 = true; // both ticked by direct writes: an unchanged box changes nothing
    r.SetBilans(1, true);
    EXPECT_TRUE(r.P37_1 && r.P37_2);

    // The documents are independent boxes, so the second tick keeps the first; the purpose below
    // is a single choice and moves.
    r.SetDokumenty(2, true);
    r.SetDokumenty(8, true);
    EXPECT_TRUE(r.P110_2 && r.P110_8);
    r.SetPrzeznaczenie(3, true);
    r.SetPrzeznaczenie(1, true);
    EXPECT_TRUE(r.P4_1 && !r.P4_3);

    r.SetSzczegolnaFormaPrawna(7, true);
    r.ClearSzczegolnaFormaPrawna();
    EXPECT_FALSE(r.P36_7);
    r.Clear();
    // Clear leaves both boxes of a pair empty, which clearing one through its setter does not do,
    // as box 1 of position 56 showed above.
    EXPECT_FALSE(r.P37_1 || r.P37_2 || r.P56_1 || r.P56_2 || r.P110_2);
}

TEST_F(TNip2_4Test, AccountsAreTestedOnlyForABankInPoland) {
    // The comparison ignores case and surrounding blanks, so " polska " is Poland, and so is an
    // empty country. Niemcy alone turns the test off.
    for (const char* country : {"Niemcy", " polska ", ""}) {
        TNip2_4 r;
        // The country has to be set before CheckAccount, which depends on it when it sets the
        // status.
        r.P45 = QString::fromUtf8(country);
        r.P46 = r.P47 = QStringLiteral("x");
        r.CheckAccount(48, BadAccount);
        Verified(r);
        const bool tested = QString::fromUtf8(country) != QStringLiteral("Niemcy");
        EXPECT_EQ(r.P48Status.Color, tested ? 255 : 0) << country;
        EXPECT_EQ(FindingsAt(48).contains(QStringLiteral("Nieprawidłowy numer rachunku")), tested) << country;
    }
    // At 49 the status is set but no finding follows: the status left by CheckAccount and the
    // result of Verified are separate, and one does not imply the other.
    TNip2_4 r;
    r.CheckAccount(49, BadAccount);
    EXPECT_EQ(r.P49Status.Color, 255);
    Verified(r);
    EXPECT_TRUE(FindingsAt(49).isEmpty());
}

TEST_F(TNip2_4Test, AFreshDeclarationReportsTheRequiredPositionsInOrder) {
    TNip2_4 r;
    Verified(r);
    // Position 1 is absent while no purpose is chosen. So are the blocks that are asked for once
    // something in them is filled, such as the register at 13 to 16 and the second representative
    // from 117. The comparison covers order and wording, so a new check must be entered at its
    // place.
    const std::vector<Finding> expected = {
        {4, QStringLiteral("Przeznaczenie formularza nie podane")},
        {5, QStringLiteral("Naczelnik urzędu skarbowego nie podany")},
        {8, QStringLiteral("Nazwa pełna nie podana")},
        {18, QStringLiteral("Data nie podana")},
        {19, QStringLiteral("Nazwa kraju nie podana")},
        {20, QStringLiteral("Nazwa województwa nie podana")},
        {21, QStringLiteral("Nazwa powiatu nie podana")},
        {22, QStringLiteral("Nazwa gminy nie podana")},
        {23, QStringLiteral("Nazwa ulicy nie podana")},
        {24, QStringLiteral("Numer domu nie podany")},
        {26, QStringLiteral("Nazwa miejscowości nie podana")},
        {27, QStringLiteral("Kod pocztowy nie podany")},
        {32, QStringLiteral("Rodzaj daty nie podany")},
        {33, QStringLiteral("Data nie podana")},
        {34, QStringLiteral("Forma organizacyjna nie podana")},
        {35, QStringLiteral("Podstawowa forma prawna nie podana")},
        {36, QStringLiteral("Szczególna forma prawna nie podana")},
        {37, QStringLiteral("Nie zaznaczono żadnego kwadratu")},
        {39, QStringLiteral("Rodzaj przeważającej działalności nie podany")},
        {40, QStringLiteral("Kod PKD nie podany")},
        {55, QStringLiteral("Rodzaj prowadzonej dokumentacji rachunkowej")},
        {56, QStringLiteral("Nie zaznaczono żadnego kwadratu")},
        {59, QStringLiteral("Nazwa kraju nie podana")},
        {60, QStringLiteral("Nazwa województwa nie podana")},
        {61, QStringLiteral("Nazwa powiatu nie podana")},
        {62, QStringLiteral("Nazwa gminy nie podana")},
        {63, QStringLiteral("Nazwa ulicy nie podana")},
        {64, QStringLiteral("Numer domu nie podany")},
        {66, QStringLiteral("Nazwa miejscowości nie podana")},
        {67, QStringLiteral("Kod pocztowy nie podany")},
        {112, QStringLiteral("Data wypełnienia nie podana")},
        {113, QStringLiteral("Imię nie podane")},
        {114, QStringLiteral("Nazwisko nie podane")},
        {116, QStringLiteral("NIP nie podany")},
    };
    EXPECT_EQ(FindingRows(), expected);
}

TEST_F(TNip2_4Test, ConditionalChecksFollowTheBoxesAndBlocks) {
    struct Case {
        const char* what;
        void (*change)(TNip2_4&);
        int pole;
        const char* message; // nullptr: no finding at the position
    };
    const Case cases[] = {
        {"identification without NIP", [](TNip2_4& r) { r.SetPrzeznaczenie(1, true); }, 1, nullptr},
        {"succession without NIP", [](TNip2_4& r) { r.SetPrzeznaczenie(3, true); }, 1, "NIP nie podany"},
        {"identification with an office change",
         [](TNip2_4& r) {
             r.SetPrzeznaczenie(1, true);
             r.SetZmianaUrzedu(1, true);
         },
         6, "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego"},
        {"the same office even with box 2",
         [](TNip2_4& r) {
             // Box 2 does not excuse equal offices: the two names are compared whichever box is
             // ticked.
             r.SetZmianaUrzedu(2, true);
             r.P5 = r.P7 = QStringLiteral("US");
         },
         7, "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam"},
        {"a previous office of blanks", [](TNip2_4& r) { r.P7 = QStringLiteral("   "); }, 7, nullptr},
        {"a register date alone asks for the register", [](TNip2_4& r) { r.P15 = QDate(2000, 1, 1); }, 13,
         "Nazwa organu prowadzącego rejestr nie podana"},
        {"a foreign number in Poland", [](TNip2_4& r) { r.P43 = QStringLiteral("POLSKA"); }, 43,
         "Należy podać inny kraj"},
        {"a further place without its reason", [](TNip2_4& r) { r.P80 = QStringLiteral("opis"); }, 69,
         "Nie zaznaczono żadnego kwadratu"},
        {"an internal unit without its parent's NIP", [](TNip2_4& r) { r.SetFormaOrganizacyjna(2, true); },
         94, "NIP nie podany"},
        {"a second representative given by a NIP only",
         [](TNip2_4& r) { r.CheckNip(120, QStringLiteral("1")); }, 117, "Imię nie podane"},
        {"the second representative's bad NIP", [](TNip2_4& r) { r.CheckNip(120, QStringLiteral("1")); }, 120,
         "Nieprawidłowy NIP"},
    };
    for (const Case& c : cases) {
        // The record starts empty, so many other findings appear beside the one meant. That is why
        // the case looks at a single position and does not compare the whole list.
        TNip2_4 r;
        c.change(r);
        Verified(r);
        ExpectFindingAt(c.pole, c.message, c.what);
    }
}

} // namespace

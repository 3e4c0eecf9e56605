// NIP-3 edition 4: prefill from the taxpayer register and from an earlier NIP-3 of either
// edition, the number statuses and the findings, with the representative required whenever
// its own positions or the date of filling are given.

#include "records/nip/TNip3_4.h"

#include "NipTesting.h"

namespace {

// The tests that load a record call AddPerson first. The others work on a default-constructed
// record or on Complete(), so they need no row in the register.
class TNip3_4Test : public RecordTest {
protected:
    // Returns the client's id, which the tests pass as the second argument of Load. Columns in
    // extra must win over the defaults: one test blanks IMIE2 this way and another replaces PLEC.
    // The name, PESEL and birth date the first test expects are not listed here, so they come from
    // AddRegisteredPerson.
    int AddPerson(const Columns& extra = {}) {
        return AddRegisteredPerson({{"POCZTA", "Kraków 1"},
                                    {"TELEFON", "12 345"},
                                    {"FAKS", "12 346"},
                                    {"DATAZAMIESZK", QDate(2000, 1, 2)}},
                                   extra);
    }
};

TEST_F(TNip3_4Test, ANewDeclarationWithoutAnEarlierOneTakesTheRegister) {
    const int client = AddPerson();
    TNip3_4 r;
    // The id 0 asks for a new declaration of this client. PitId therefore stays 0 after loading,
    // until Save gives the record a row.
    r.Load(0, client);
    EXPECT_EQ(r.PitId, 0);
    EXPECT_EQ(r.P1, GoodNip);
    EXPECT_EQ(r.P8, GoodPesel);
    EXPECT_EQ(r.P9, QStringLiteral("Wiśniewski"));
    EXPECT_EQ(r.P10, QStringLiteral("Jan"));
    EXPECT_EQ(r.P12, QStringLiteral("Adam"));
    EXPECT_EQ(r.P14, QDate(1944, 5, 14));
    EXPECT_EQ(r.P15, QStringLiteral("Łódź"));
    EXPECT_TRUE(r.P16_2);
    EXPECT_EQ(r.P27, QStringLiteral("Polska"));
    EXPECT_EQ(r.P36, QStringLiteral("Kraków 1"));
    EXPECT_EQ(r.P50, QStringLiteral("12 345"));
    EXPECT_EQ(r.P51, QStringLiteral("12 346"));
    EXPECT_EQ(r.P26, QDate(2000, 1, 2));
    EXPECT_EQ(r.P65, QDate::currentDate());
    // With no earlier declaration to copy, neither purpose box is chosen for the user. The tests
    // with an earlier one expect box 2 instead.
    EXPECT_FALSE(r.P4_1 || r.P4_2);
    EXPECT_TRUE(r.P5.isEmpty());
}

TEST_F(TNip3_4Test, TheRegistersSexSelectsABoxOnlyWhenItIsExactlyKOrM) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"K", true, false}, {"M", false, true}, {"k", false, false}};
    for (const auto& [plec, kobieta, mezczyzna] : cases) {
        TNip3_4 r;
        // Each case registers a person of its own, so no earlier declaration can supply the sex.
        // The lower-case "k" must leave both boxes clear, which rules out a comparison that
        // ignores case.
        r.Load(0, AddPerson({{"PLEC", plec}}));
        EXPECT_EQ(r.P16_1, kobieta) << plec;
        EXPECT_EQ(r.P16_2, mezczyzna) << plec;
    }
}

TEST_F(TNip3_4Test, ANewDeclarationAfterAnEditionFourOneCopiesItAsAnUpdate) {
    const int client = AddPerson();
    TNip3_4 first;
    first.Load(0, client);
    first.SetPrzeznaczenie(1, true);
    first.P5 = QStringLiteral("US Kraków");
    first.P21_9 = true;
    first.P59 = true;
    first.P61 = QStringLiteral("Anna");
    // The weighted sum of the first nine digits is 230, which leaves 10 modulo 11, so no tenth
    // digit could make this NIP valid.
    first.CheckNip(63, QStringLiteral("123-456-78-91"));
    // A date in the past, so that the check on next.P65 below can tell today's date from a copied
    // one.
    first.P65 = QDate(2005, 1, 1);
    ASSERT_TRUE(first.Save());

    TNip3_4 next;
    next.Load(0, client);
    EXPECT_EQ(next.PitId, 0);
    EXPECT_EQ(next.P5, QStringLiteral("US Kraków"));
    EXPECT_TRUE(next.P21_9);
    EXPECT_TRUE(next.P59);
    EXPECT_EQ(next.P61, QStringLiteral("Anna"));
    // Nothing has called CheckNip on this record, so Load itself must bring the status in line
    // with the copied number. 255 is the colour these tests expect for an invalid number, 0 for
    // one accepted or not checked.
    EXPECT_EQ(next.P63Status.Color, 255);
    EXPECT_TRUE(next.P4_2);
    EXPECT_FALSE(next.P4_1);
    EXPECT_EQ(next.P65, QDate::currentDate());
    ASSERT_TRUE(next.Save());
    // The copy must be saved as a row of its own. The earlier declaration keeps its date, so
    // saving the update may not write into the old row.
    EXPECT_NE(next.PitId, first.PitId);
    EXPECT_EQ(HeaderColumn(first.PitId, "DATA_DEKL").AsDate(), QDate(2005, 1, 1));
}

TEST_F(TNip3_4Test, ANewDeclarationAfterAnEditionThreeOneMapsItsPositions) {
    // The second name is blanked here so that the earlier declaration's position 11 has a gap to
    // fill. P12 stays filled in the register and shows the opposite case.
    const int client = AddPerson({{"IMIE2", QString()}});
    StoredDeclaration old;
    old.PodatId = client;
    old.Symbol = "N3";
    old.Header = {{"URZAD", "US Gdańsk"}};
    // The keys are position numbers of edition 3, and the expectations below give the place of
    // each value in edition 4. The order is not kept throughout: 58, 59 and 60 go to P54, P56 and
    // P55.
    old.Texts = {{8, "stary PESEL"}, {11, "Józef"},   {12, "stare"},  {25, "Niemcy"},
                 {27, "DE-1"},       {28, "Francja"}, {30, "FR-2"},   {31, "Polska"},
                 {40, "Sopot 2"},    {41, "tel"},     {58, "Bank P"}, {59, BadAccount},
                 {60, "Jan W."},     {64, "Anna"},    {65, "Nowak"},  {68, "526-104-08-28"}};
    old.Dates = {{57, QDate(1999, 9, 9)}, {43, QDate(1998, 8, 8)}};
    old.Store();

    TNip3_4 r;
    r.Load(0, client);
    EXPECT_EQ(r.P1, GoodNip); // the identity from the register
    EXPECT_TRUE(r.P16_2);
    EXPECT_EQ(r.P5, QStringLiteral("US Gdańsk"));
    // Unlike P12, the PESEL is taken from the earlier declaration although the register has one,
    // and it is checked on loading, hence the error colour.
    EXPECT_EQ(r.P8, QStringLiteral("stary PESEL"));
    EXPECT_EQ(r.P8Status.Color, 255);
    EXPECT_EQ(r.P11, QStringLiteral("Józef")); // empty in the register: taken
    EXPECT_EQ(r.P12, QStringLiteral("Adam"));  // the register's kept
    EXPECT_EQ(r.P22, QStringLiteral("Niemcy"));
    EXPECT_EQ(r.P23, QStringLiteral("DE-1"));
    EXPECT_EQ(r.P24, QStringLiteral("Francja"));
    EXPECT_EQ(r.P25, QStringLiteral("FR-2"));
    EXPECT_EQ(r.P40, QStringLiteral("Polska"));
    EXPECT_EQ(r.P49, QStringLiteral("Sopot 2"));
    EXPECT_EQ(r.P50, QStringLiteral("tel"));
    EXPECT_EQ(r.P54, QStringLiteral("Bank P"));
    EXPECT_EQ(r.P55, QStringLiteral("Jan W."));
    EXPECT_EQ(r.P56, BadAccount);
    EXPECT_TRUE(r.P53.isEmpty());
    // P53 is empty, which counts as a bank in Poland, so the copied account number is checked and
    // marked.
    EXPECT_EQ(r.P56Status.Color, 255);
    EXPECT_EQ(r.P61, QStringLiteral("Anna"));
    EXPECT_EQ(r.P62, QStringLiteral("Nowak"));
    EXPECT_EQ(r.P67, GoodNip);
    EXPECT_EQ(r.P26, QDate(1999, 9, 9));
    EXPECT_EQ(r.P39, QDate(1998, 8, 8));
    EXPECT_TRUE(r.P4_2);
    EXPECT_EQ(r.P65, QDate::currentDate());
}

TEST_F(TNip3_4Test, TheSignatoryIsWrittenToTheHeaderAndAsTexts) {
    TNip3_4 r;
    r.Load(0, AddPerson());
    r.P61 = QStringLiteral("Anna");
    r.P62 = QStringLiteral("Nowak");
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(HeaderColumn(r.PitId, "IMIE_DEKL").AsString(), QStringLiteral("Anna"));
    // Both editions are stored under the symbol N3, so WERSJA is what tells their rows apart.
    EXPECT_EQ(HeaderColumn(r.PitId, "WERSJA").AsString(), QStringLiteral("4"));
    EXPECT_EQ(HeaderColumn(r.PitId, "SYMBOL").AsString(), QStringLiteral("N3"));
    OpenTeksty(r.PitId);
    EXPECT_EQ(GetTekst(r.PitId, 62), QStringLiteral("Nowak"));
    CloseTeksty();
}

TEST_F(TNip3_4Test, NumberChecksAreWiredToTheirPositions) {
    TNip3_4 r;
    r.CheckNip(63, QStringLiteral("123"));
    r.CheckNip(67, QStringLiteral("124"));
    // Position 9 holds no NIP, so the call must leave its text alone instead of writing "125"
    // there.
    r.CheckNip(9, QStringLiteral("125"));
    // The weighted sum of the first ten digits is 101, so the check digit would have to be 9, not
    // 8.
    r.CheckPesel(QStringLiteral("44051401358"));
    EXPECT_EQ(r.P63Status.Hint, QStringLiteral("Nieprawidłowy NIP"));
    EXPECT_EQ(r.P67Status.Hint, QStringLiteral("Nieprawidłowy NIP"));
    EXPECT_TRUE(r.P9.isEmpty());
    EXPECT_EQ(r.P8Status.Hint, QStringLiteral("Nieprawidłowy PESEL"));
    // An account of a bank abroad is not checked; in Poland (or no country) it is.
    r.P53 = QStringLiteral("Niemcy");
    // CheckAccount reads the country at the moment of the call, so P53 has to be set first. After
    // changing the country the test calls it again to get a new status.
    r.CheckAccount(BadAccount);
    EXPECT_EQ(r.P56Status.Color, 0);
    // The blanks and the small letter show that the country is compared trimmed and without regard
    // to case.
    r.P53 = QStringLiteral(" polska ");
    r.CheckAccount(BadAccount);
    EXPECT_EQ(r.P56Status.Hint, QStringLiteral("Nieprawidłowy numer rachunku"));
    // An empty number must also wipe the error left by the call before, both colour and hint.
    r.CheckAccount(QString());
    EXPECT_EQ(r.P56Status.Color, 0);
    EXPECT_FALSE(r.P56Status.ShowHint);
}

TEST_F(TNip3_4Test, PurposeOfficeAndSexAreExclusiveGroups) {
    TNip3_4 r;
    r.SetPrzeznaczenie(1, true);
    r.SetPrzeznaczenie(2, true);
    EXPECT_FALSE(r.P4_1);
    // Clearing the chosen box leaves the whole group empty; box 1, cleared earlier, does not come
    // back.
    r.SetPrzeznaczenie(2, false);
    EXPECT_FALSE(r.P4_1 || r.P4_2);
    r.SetZmianaUrzedu(3, true);
    EXPECT_FALSE(r.P6_1 || r.P6_2);
    r.SetPlec(1, true);
    r.SetPlec(2, true);
    EXPECT_FALSE(r.P16_1);
    EXPECT_TRUE(r.P16_2);
}

// A declaration a taxpayer would file, which verifies without findings.
TNip3_4 Complete() {
    TNip3_4 r;
    r.SetPrzeznaczenie(1, true);
    r.P5 = QStringLiteral("US Kraków");
    // The numbers go in through the Check methods, not by assignment, so that each text and its
    // status agree.
    r.CheckNip(1, GoodNip);
    r.CheckPesel(GoodPesel);
    r.P9 = r.P10 = r.P11 = r.P12 = r.P13 = r.P15 = QStringLiteral("x");
    r.P14 = QDate(1944, 5, 14);
    r.SetPlec(2, true);
    r.P18 = r.P19 = r.P20 = QStringLiteral("x");
    r.P26 = QDate(2000, 1, 1);
    // P33 is left out, as is P17 above: a man's declaration verifies without either of them. P17
    // becomes required once the woman's box is ticked.
    for (QString* s : {&r.P27, &r.P28, &r.P29, &r.P30, &r.P31, &r.P32, &r.P34, &r.P35})
        *s = QStringLiteral("x");
    r.P61 = QStringLiteral("Anna");
    r.P62 = QStringLiteral("Nowak");
    // Written without hyphens, this NIP is still accepted: the weighted sum is 162, which leaves 8
    // modulo 11, the last digit.
    r.CheckNip(63, QStringLiteral("5261040828"));
    r.P64 = QStringLiteral("ul. Długa 1");
    r.P65 = QDate::currentDate();
    return r;
}

TEST_F(TNip3_4Test, ACompleteDeclarationHasNoFindings) {
    // This is the baseline of the case table below, where a finding of Complete() itself would
    // turn up in the cases as well.
    TNip3_4 r = Complete();
    Verified(r);
    EXPECT_TRUE(FindingRows().empty());
}

TEST_F(TNip3_4Test, EachCheckReportsItsPositionInItsWords) {
    // The change is a lambda without captures, so it converts to a plain function pointer. The
    // expected rows are the full list in order, so an extra finding fails a case just as a missing
    // one does.
    struct Case {
        const char* what;
        void (*change)(TNip3_4&);
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"update without NIP",
         [](TNip3_4& r) {
             r.SetPrzeznaczenie(2, true);
             r.P1.clear();
         },
         {{1, "NIP nie podany"}}},
        {"the same office twice",
         [](TNip3_4& r) { r.P7 = r.P5; },
         {{7, "Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2"},
          {7, "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam"}}},
        {"a woman's boxes for a man's PESEL",
         [](TNip3_4& r) { r.SetPlec(1, true); },
         {{8, "Niezgodność PESEL - płeć"}, {17, "Nazwisko rodowe nie podane"}}},
        {"a foreign number in Poland",
         [](TNip3_4& r) { r.P22 = QStringLiteral(" polska "); },
         {{22, "Należy podać inny kraj"}, {23, "Numer nie podany"}}},
        {"no date of residence", [](TNip3_4& r) { r.P26 = QDate(); }, {{26, "Data zamieszkania nie podana"}}},
        {"an update keeping its office needs no date of residence",
         [](TNip3_4& r) {
             // A missing P26 is reported in the case above. Here the update together with office
             // box 1 lifts that requirement, so the list must be empty.
             r.P26 = QDate();
             r.SetPrzeznaczenie(2, true);
             r.SetZmianaUrzedu(1, true);
         },
         {}},
        {"no registered address, yet a flat number of one",
         [](TNip3_4& r) {
             r.P37 = true;
             r.P46 = QStringLiteral("5");
         },
         {{37, "Jeżeli zaznaczono kwadrat w poz.37, to poz.40-49 powinny zostać puste"}}},
        {"a foreign bank's invalid account",
         [](TNip3_4& r) {
             r.P53 = QStringLiteral("Niemcy");
             r.P54 = r.P55 = QStringLiteral("x");
             // CheckAccount leaves the status plain for a bank abroad, yet verification still
             // reports the number. P54 and P55 are filled so that they add no findings of their
             // own.
             r.CheckAccount(BadAccount);
         },
         {{56, "Nieprawidłowy numer rachunku"}}},
        {"a representative's address alone",
         [](TNip3_4& r) {
             // P64 and P65 stay filled, which is enough to keep the representative required, so
             // the three emptied positions are reported.
             r.P61.clear();
             r.P62.clear();
             r.CheckNip(63, QString());
         },
         {{61, "Imię nie podane"}, {62, "Nazwisko nie podane"}, {63, "NIP nie podany"}}},
        {"a forwarding body without its NIP",
         [](TNip3_4& r) { r.P68 = QStringLiteral("Urząd Gminy"); },
         {{67, "NIP nie podany"}}},
        {"no date of filling", [](TNip3_4& r) { r.P65 = QDate(); }, {{65, "Data wypełnienia nie podana"}}},
    };
    for (const Case& c : cases) {
        // Starting from a new complete record keeps the changes of one case out of the next.
        TNip3_4 r = Complete();
        c.change(r);
        Verified(r);
        EXPECT_EQ(FindingRows(), c.expected) << c.what;
    }
}

TEST_F(TNip3_4Test, TheDateOfFillingAloneAsksForTheRepresentative) {
    TNip3_4 r;
    r.Load(0, AddPerson());
    // The rest of the test depends on Load having filled in this date, so it stops here if that
    // did not happen.
    ASSERT_EQ(r.P65, QDate::currentDate());
    EXPECT_TRUE(r.HasReprezentant());
    Verified(r);
    // The loaded record has other gaps, such as no purpose chosen, so the test looks at single
    // positions and not at the whole list.
    EXPECT_EQ(FindingsAt(61), QStringList{QStringLiteral("Imię nie podane")});
    EXPECT_EQ(FindingsAt(62), QStringList{QStringLiteral("Nazwisko nie podane")});
    EXPECT_EQ(FindingsAt(63), QStringList{QStringLiteral("NIP nie podany")});
    EXPECT_EQ(FindingsAt(64), QStringList{QStringLiteral("Adres do korespondencji nie podany")});
}

} // namespace

// The PIT-11/8B record: the field table and its round trip, the income of each row and the
// sums (floored at 0), SetValue's silent refusals, the three box groups, the print rules and
// warnings, every verification message, and a new information prefilled from the client's
// latest one or from the register.

#include "Pit5Testing.h"
#include "records/pit/TPit11.h"

using namespace currency_literals;

namespace {

// Checks the PIT-11/8B record from entry to storage. SetValue takes amounts for positions 34 to 78
// and drops what it refuses without a message, the incomes are derived from revenue and costs, and
// PrintCheck decides by row what appears on the form. Verification gives one text, built in the
// expectations from Line calls. A new information, loaded with id 0, takes the payer's data from
// the client's latest saved one, or from the register if there is none, so the order of saving and
// loading matters in that test.
class Pit11Test : public Pit5Test {};

TEST_F(Pit11Test, TheTableIsConsistentAndEveryStoredMemberRoundTrips) {
    ExpectFieldTableConsistent<TPit11>({"P1",  "P4",    "P5",       "P6",    "P7_1",  "P7_2", "P8",
                                        "P9",  "P18",   "P19",      "P20",   "P21",   "P22",  "P23",
                                        "P32", "P33_1", "P33_4",    "P79_1", "P79_2", "P80",  "P81",
                                        "P34", "P78",   "Nazwisko", "Imie",  "DataUr"});
    const int client = AddTaxpayer();
    ExpectRoundTripOf<TPit11>(client);
}

TEST_F(Pit11Test, TheIncomeOfEachRowIsItsRevenueLessItsCostsNotBelowZero) {
    struct Case {
        std::initializer_list<std::pair<unsigned, Currency>> entered;
        std::initializer_list<std::pair<unsigned, Currency>> then;
    };
    // In the first case 36 is 5000 - 1000 = 4000; 38 and 39 do not enter it, or it would be 3800.
    // In the second, rows without costs have an income equal to their revenue, with the grosze
    // kept. In the third, 1000 - 1200 is held as 0, and 20 - 5 gives 15 in position 62.
    const Case cases[] = {
        {{{34, 5000_zl}, {35, 1000_zl}, {38, 300_zl}, {39, 500_zl}}, {{36, 4000_zl}}},
        {{{40, 700_zl}, {43, 1.5_zl}, {46, 2_zl}, {49, 3_zl}, {72, 4_zl}},
         {{41, 700_zl}, {44, 1.5_zl}, {47, 2_zl}, {50, 3_zl}, {73, 4_zl}}},
        {{{52, 1000_zl},
          {53, 1200_zl},
          {56, 10_zl},
          {60, 20_zl},
          {61, 5_zl},
          {64, 1_zl},
          {68, 7_zl},
          {69, 2_zl}},
         {{54, 0_zl}, {58, 10_zl}, {62, 15_zl}, {66, 1_zl}, {70, 5_zl}}},
        // Refused silently: a computed position, a negative amount, numbers outside 34 to 78.
        {{{41, 5_zl}, {37, -1_zl}, {79, 1_zl}, {33, 1_zl}}, {{41, 0_zl}, {37, 0_zl}}},
    };
    // A fresh record for each case, so that amounts of one case cannot enter the sums of the next.
    for (const Case& c : cases) {
        TPit11 r;
        for (const auto& [pole, x] : c.entered)
            r.SetValue(pole, x);
        for (const auto& [pole, amount] : c.then)
            EXPECT_EQ(r.GetValue(pole), amount) << pole;
    }
    // Covers the refused entries of the last case as well: SetValue gives no sign that it dropped
    // something.
    EXPECT_TRUE(Shown().Messages().empty());
}

TEST_F(Pit11Test, EachBoxGroupHoldsOneBox) {
    TPit11 r;
    r.SetKosztyUzyskania(2, true);
    r.SetKosztyUzyskania(4, true);
    // The group ends at box 4. Number 5 must be ignored without clearing the box that is ticked.
    r.SetKosztyUzyskania(5, true);
    EXPECT_EQ((std::array{r.P33_1, r.P33_2, r.P33_3, r.P33_4}), (std::array{false, false, false, true}));
    r.SetPitR(1, true);
    r.SetPitR(2, true);
    // Ticking 2 clears 1, and unticking 2 then leaves the group empty; the earlier box does not
    // come back.
    r.SetPitR(2, false);
    EXPECT_FALSE(r.P79_1 || r.P79_2);
    r.SetRodzajPlatnika(1, true);
    EXPECT_TRUE(r.P7_1);
}

TEST_F(Pit11Test, PrintRulesAndTheWarningsForPositionsItDoesNotHold) {
    struct Case {
        unsigned entered;
        std::initializer_list<unsigned> printed, blank;
    };
    // One amount brings its whole row onto the form: entering 53 prints 52 to 55 but not 56 of the
    // next row. Row 1 has two lines that are judged apart, 34 to 37 and 38 to 39, and 78 stands
    // alone.
    const Case cases[] = {
        {37, {34, 35, 36, 37}, {38, 39}}, {39, {38, 39}, {34, 36}},     {42, {40, 41, 42}, {43}},
        {74, {72, 73, 74}, {71}},         {53, {52, 53, 54, 55}, {56}}, {78, {78}, {77, 75}},
    };
    for (const Case& c : cases) {
        TPit11 r;
        r.SetValue(c.entered, 100_zl);
        for (unsigned pole : c.printed)
            EXPECT_TRUE(r.PrintCheck(pole)) << c.entered << ": " << pole;
        for (unsigned pole : c.blank)
            EXPECT_FALSE(r.PrintCheck(pole)) << c.entered << ": " << pole;
    }
    TPit11 r;
    r.SetValue(38, 500_zl); // the income of row 1 alone does not print its first line
    EXPECT_FALSE(r.PrintCheck(36));
    // Has to come before the next two calls, which do warn. Positions 33 and 79 lie just outside
    // the amounts 34 to 78, and printing and reading each have their own text.
    EXPECT_TRUE(Shown().Messages().empty());
    EXPECT_FALSE(r.PrintCheck(33));
    EXPECT_EQ(r.GetValue(79), 0_zl);
    EXPECT_EQ(Warnings(), (QStringList{QStringLiteral("Pit-11/8B Druk. Błędny numer pola 33"),
                                       QStringLiteral("Brak pola: 79")}));
}

TEST_F(Pit11Test, EveryVerificationMessage) {
    TPit11 r;
    // The weighted sum of the first nine digits is 127, and 127 mod 11 = 6 does not match the
    // final 7. The taxpayer's NIP is therefore reported as invalid while the payer's is missing;
    // the filled record later swaps the two, so both messages are seen for both numbers.
    r.P19 = QStringLiteral("526-000-12-47");
    EXPECT_EQ(
        Verified(r),
        Line(1, "brak NIP płatnika") + Line(4, "brak daty") + Line(5, "brak daty") +
            Line(6, "brak nazwy urzędu") + Line(7, "rodzaj płatnika nie podany") +
            Line(8, "nazwa płatnika nie podana") + Line(9, "kraj nie podany") +
            Line(10, "województwo nie podane") + Line(11, "powiat nie podany") +
            Line(12, "gmina nie podana") + Line(13, "ulica nie podana") + Line(14, "nr domu nie podany") +
            Line(16, "miejscowość nie podana") + Line(17, "kod pocztowy nie podany") +
            Line(19, "nieprawidłowy NIP podatnika") + Line(20, "nazwisko podatnika nie podane") +
            Line(21, "imię podatnika nie podane") + Line(22, "data urodzenia podatnika nie podana") +
            Line(23, "kraj nie podany") + Line(24, "województwo nie podane") + Line(25, "powiat nie podany") +
            Line(26, "gmina nie podana") + Line(27, "ulica nie podana") + Line(28, "nr domu nie podany") +
            Line(30, "miejscowość nie podana") + Line(31, "kod pocztowy nie podany") +
            Line(33, "informacja o kosztach uzyskania przychodu nie podana") +
            Line(79, "informacja o PIT-R nie podana") + Line(80, "imię nie podane") +
            Line(81, "nazwisko nie podane"));

    TPit11 full;
    full.P1 = QStringLiteral("526-000-12-47");
    full.P4 = QDate(2006, 1, 1);
    full.P5 = QDate(2006, 12, 31);
    full.P22 = QDate(1980, 2, 3);
    full.P8 = {QStringLiteral("Alfa")};
    full.SetRodzajPlatnika(1, true);
    full.SetKosztyUzyskania(1, true);
    full.SetPitR(2, true);
    // These texts are all that the verification still needs besides the dates, boxes and names set
    // before. Positions 15, 18, 29 and 32 are not filled, and no finding is expected for them.
    for (QString* text : {&full.P6,  &full.P9,  &full.P10, &full.P11, &full.P12, &full.P13, &full.P14,
                          &full.P16, &full.P17, &full.P20, &full.P21, &full.P23, &full.P24, &full.P25,
                          &full.P26, &full.P27, &full.P28, &full.P30, &full.P31, &full.P80, &full.P81})
        *text = QStringLiteral(" "); // not trimmed: a blank counts as given
    EXPECT_EQ(Verified(full), Line(1, "nieprawidłowy NIP płatnika") + Line(19, "brak NIP podatnika"));
    // Both numbers now end in the right check digit: 127 mod 11 = 6 for the payer and 118 mod 11 =
    // 8 for the taxpayer. Their dashes do not disturb the check.
    full.P1 = QStringLiteral("526-000-12-46");
    full.P19 = QStringLiteral("123-456-32-18");
    EXPECT_EQ(Verified(full), QStringLiteral("W formularzu nie znaleziono błędów"));
}

TEST_F(Pit11Test, ANewInformationTakesThePayerFromTheLatestOneOrFromTheRegister) {
    const int client = AddCompany();
    TPit11 first;
    // Nothing has been saved for this client yet, so the name comes from the register. The tax
    // office and the signer are not filled from there and stay empty.
    first.Load(0, client);
    EXPECT_TRUE(first.Firma);
    EXPECT_TRUE(first.P7_1);
    EXPECT_EQ(first.P8, QStringList{QStringLiteral("Alfa Sp. z o.o.")});
    EXPECT_EQ(first.Caption(), QStringLiteral("PIT-11/8B - Alfa Sp. z o.o."));
    EXPECT_TRUE(first.P6.isEmpty() && first.P80.isEmpty());
    // The values changed here differ from the register's, which lets the next record show its
    // source. Office, name, town and signer belong to the payer and must carry over; the period,
    // the employee's name and the box for costs belong to this one information and must not.
    first.P6 = QStringLiteral("US Gdańsk");
    first.P8 = {QStringLiteral("Alfa S.A."), QStringLiteral("oddział")};
    first.P16 = QStringLiteral("Gdynia");
    first.P80 = QStringLiteral("Anna");
    first.P4 = QDate(2006, 1, 1);
    first.P5 = QDate(2006, 12, 31);
    first.P20 = QStringLiteral("Nowak");
    first.SetKosztyUzyskania(3, true);
    first.SetValue(34, 5000_zl);
    first.SetValue(40, 700_zl);
    first.Save();
    // Saving gives the record its id. The test stops here without one, since loading with 0 would
    // start a new information instead of reading this one.
    ASSERT_GT(first.PitId, 0);

    TPit11 second;
    // The call is the same as for the first record, but now a saved information exists and is
    // preferred to the register.
    second.Load(0, client);
    EXPECT_EQ(second.P6, QStringLiteral("US Gdańsk"));
    EXPECT_EQ(second.P8, first.P8);
    EXPECT_EQ(second.P16, QStringLiteral("Gdynia")); // not the register's town
    EXPECT_EQ(second.P80, QStringLiteral("Anna"));
    EXPECT_TRUE(second.P7_1);
    EXPECT_FALSE(second.P4.isValid());
    EXPECT_TRUE(second.P20.isEmpty());
    EXPECT_FALSE(second.P33_3);

    TPit11 stored;
    stored.Load(first.PitId, client);
    EXPECT_EQ(stored.P5, QDate(2006, 12, 31));
    EXPECT_EQ(stored.P20, QStringLiteral("Nowak"));
    EXPECT_TRUE(stored.P33_3);
    // 5000 stands in 36 although 36 is not among the stored amounts, so it is computed again on
    // loading. Position 41, also computed, is stored together with its revenue in 40.
    EXPECT_EQ(stored.GetValue(36), 5000_zl);
    EXPECT_EQ(StoredAmounts(first.PitId), (QSet<int>{34, 40, 41}));
    // The header row is read directly to see how the period is kept: as a starting date in ODDNIA,
    // with the year column left null.
    OpenPity(first.PitId);
    EXPECT_TRUE(DM->Pity.FieldByName(u"ROK").IsNull());
    EXPECT_EQ(DM->Pity.FieldByName(u"WERSJA").AsString(), QStringLiteral("12"));
    EXPECT_EQ(DM->Pity.FieldByName(u"ODDNIA").AsDate(), QDate(2006, 1, 1));
    ClosePity();
}

TEST_F(Pit11Test, APersonIsNamedFromTheRegisterAndAMissingClientEndsTheLoad) {
    TPit11 person;
    person.Load(0, AddTaxpayer());
    EXPECT_TRUE(person.P7_2);
    EXPECT_EQ(person.P8, QStringList{QStringLiteral("Kowalski Jan 17-05-1970")});

    TPit11 missing;
    // No client has this id. The load must end after the warning, leaving the payer's boxes and
    // name untouched instead of filling them from some other row.
    missing.Load(0, 999999);
    EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Brak podatnika o identyfikatorze 999999.")});
    EXPECT_FALSE(missing.P7_1 || missing.P7_2);
    EXPECT_TRUE(missing.P8.isEmpty());
}

} // namespace

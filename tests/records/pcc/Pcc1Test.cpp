// The PCC-1 declaration: its table and round trip, the taxes of part F.1 rounded to 10
// grosze, the company contract of F.2 and F.3, the limits of entry, what is printed, the
// loading flag, a new declaration of a company and of a person, the box groups read back
// and the verification text; each of every edition's record class.

#include "../vat/RegisterTesting.h"
#include "PccEditions.h"

using namespace currency_literals;

namespace {

// Runs the same checks on each record class in Pcc1Editions, which the tests know as TypeParam.
// Amounts are entered by position number through SetValue, which limits and rounds them, and the
// record derives row taxes, sums and the amount due, read back with GetValue. Loading holds the
// computing back until EndLoad. Messages shown to the user are collected by Shown, so the tests
// can tell a silent refusal from a warned one. The remaining tests cover prefilling from the
// register, saving and the exact verification text.
template <class R> class Pcc1 : public RecordTest {};
TYPED_TEST_SUITE(Pcc1, Pcc1Editions);

TYPED_TEST(Pcc1, TheTableNamesEveryMemberTheScreenAndPrintoutsReadAndRoundTrips) {
    ExpectFieldTableConsistent<TypeParam>(
        {"P1",    "P2",    "P5",      "P6",   "P7_1", "P7_2",  "P8",    "P9",    "P10",   "P11", "P20",
         "P21_4", "P22_2", "P23",     "P24",  "P35",  "P36_3", "P37_3", "P38_2", "P39_2", "P40", "P41_2",
         "P42",   "P60",   "P60Opis", "P60a", "P62",  "P63",   "P64_7", "P65",   "P74",   "P75", "P83",
         "P84",   "P85",   "P86",     "P87",  "P89",  "P91",   "P105",  "P106",  "P107"});
    // In a typed test the fixture is a base that depends on the type parameter, so its members are
    // found only through this->.
    const int client = this->AddTaxpayer();
    ExpectRoundTripOf<TypeParam>(client);
}

TYPED_TEST(Pcc1, EachRowsTaxIsRoundedHalfUpToTenGroszeAndTheirSumIsDue) {
    struct Case {
        Currency Base, Rate, Tax;
    };
    // Rates are percentages. 12346 at 1 gives 123.46, rounded to 123.50; 105 at 1 gives 1.05 and
    // the half goes up to 1.10, while 104 gives 1.04 and falls to 1. 1234567 at 0.5 gives
    // 6172.835, which ends as 6172.80.
    for (const Case c : {Case{12346_zl, 1_zl, 123.50_zl}, Case{1234_zl, 2_zl, 24.70_zl},
                         Case{105_zl, 1_zl, 1.10_zl}, Case{104_zl, 1_zl, 1_zl}, Case{1000_zl, 0_zl, 0_zl},
                         Case{1234567_zl, 0.5_zl, 6172.80_zl}, Case{1000_zl, 0.1_zl, 1_zl}}) {
        TypeParam r;
        // A row takes three positions, base, rate and tax, starting from 42, so row 7 begins at 42
        // + 6 * 3 = 60. Position 63 is the sum over the rows and equals this tax, as the others
        // are empty.
        r.SetValue(60, c.Base); // row 7
        r.SetValue(61, c.Rate);
        EXPECT_EQ(r.GetValue(62), c.Tax) << c.Base.Raw() << " x " << c.Rate.Raw();
        EXPECT_EQ(r.GetValue(63), c.Tax);
        EXPECT_TRUE(r.PrintCheck(60) && r.PrintCheck(61) && r.PrintCheck(62)); // a rate of 0 still prints
    }
    TypeParam r;
    // Rows 1 and 4 are used, with a gap between them: 1234 at 2 gives 24.70, 100 at 10 gives 10,
    // together 34.70. Position 74 repeats the sum as the tax due.
    r.SetValue(42, 1234_zl);
    r.SetValue(43, 2_zl);
    r.SetValue(51, 100_zl);
    r.SetValue(52, 10_zl);
    EXPECT_EQ(r.GetValue(63), 34.70_zl);
    EXPECT_EQ(r.GetValue(74), 34.70_zl);
    EXPECT_EQ(r.GetValue(44), 24.70_zl);
}

TYPED_TEST(Pcc1, TheBaseIsTheValueLessExemptAndDeductionsNotBelowZero) {
    struct Case {
        Currency P65, P66, P67, P70, P71, P72;
    };
    // Position 71 is 67 + 70, and 72 is 65 - 66 - 71. The first case has 500 + 300 = 800 and 1000
    // - 300 - 800 = -100, held as 0; the second has 200 + 0 = 200 and 1000 - 100 - 200 = 700.
    for (const Case c : {Case{1000_zl, 300_zl, 500_zl, 300_zl, 800_zl, 0_zl},
                         Case{1000_zl, 100_zl, 200_zl, 0_zl, 200_zl, 700_zl}}) {
        TypeParam r;
        r.SetValue(65, c.P65);
        r.SetValue(66, c.P66);
        r.SetValue(67, c.P67);
        r.SetValue(70, c.P70);
        EXPECT_EQ(r.GetValue(71), c.P71);
        EXPECT_EQ(r.GetValue(72), c.P72);
    }
    // The tax of F.3 is due only when part F.1 has none.
    TypeParam r;
    // With 50 entered in 73 the tax due is 50. Row 1 then brings 100 at 2 percent, and 74 becomes
    // 2, not 52: the two parts are never added here.
    r.SetValue(73, 50_zl);
    EXPECT_EQ(r.GetValue(74), 50_zl);
    r.SetValue(42, 100_zl);
    r.SetValue(43, 2_zl);
    EXPECT_EQ(r.GetValue(74), 2_zl);
}

TYPED_TEST(Pcc1, EntryRulesByPositionAndAWarningForTheComputedOnes) {
    struct Case {
        unsigned Pole;
        Currency Entered, Held;
    };
    // Position 43 is a rate: 100 is the highest accepted and the second decimal is rounded half
    // up. Bases go to whole zloty and position 73 to ten grosze. Each case has a fresh record, so
    // a held 0 means only that nothing of the entry was kept.
    for (const Case c : {Case{43, 100_zl, 100_zl}, Case{43, 100.01_zl, 0_zl}, Case{43, 0.5_zl, 0.5_zl},
                         Case{43, 0.125_zl, 0.13_zl}, Case{42, -1_zl, 0_zl}, Case{42, 12.5_zl, 13_zl},
                         Case{60, 1000.49_zl, 1000_zl}, // the bases in whole zloty, as the form prints them
                         Case{65, 1000.50_zl, 1001_zl}, Case{65, 1000.49_zl, 1000_zl},
                         Case{73, 12.34_zl, 12.30_zl}, Case{73, 12.35_zl, 12.40_zl}}) {
        TypeParam r;
        r.SetValue(c.Pole, c.Entered);
        EXPECT_EQ(r.GetValue(c.Pole), c.Held) << c.Pole << " " << c.Entered.Raw();
    }
    // Checked before the next steps, because those do show messages; the limits and roundings of
    // the cases pass without one.
    EXPECT_TRUE(this->Shown().Messages().empty());
    TypeParam r;
    // Position 44 is computed, so entering it warns and changes nothing, yet reading it is
    // allowed. Position 64 is no amount at all, and there the reading itself warns and gives 0.
    r.SetValue(44, 5_zl);
    EXPECT_EQ(this->Shown().LastText(), QStringLiteral("Brak pola: 44"));
    EXPECT_EQ(r.GetValue(44), 0_zl);
    EXPECT_EQ(r.GetValue(64), 0_zl);
    EXPECT_EQ(this->Shown().LastText(), QStringLiteral("Brak pola: 64"));
}

TYPED_TEST(Pcc1, PrintedPositionsOfAnEmptyDeclaration) {
    TypeParam r;
    // The tax due prints even at 0, unlike the other amounts of an empty declaration. Asking about
    // those is still silent; only a number that the record does not hold, such as 75, gives a
    // warning.
    EXPECT_TRUE(r.PrintCheck(74));
    for (unsigned n : {42u, 44u, 63u, 65u, 71u, 72u, 73u, 84u})
        EXPECT_FALSE(r.PrintCheck(n)) << n;
    EXPECT_TRUE(this->Shown().Messages().empty());
    EXPECT_FALSE(r.PrintCheck(75));
    EXPECT_EQ(this->Shown().LastText(), QStringLiteral("Brak pola: 75"));
    r.P84 = 2;
    EXPECT_TRUE(r.PrintCheck(84));
    // The base and tax of a company contract, 0 included, once part F.2 is used.
    r.SetPodstawaOpodatkowania(1, true);
    EXPECT_TRUE(r.PrintCheck(72) && r.PrintCheck(73));
    // The box is cleared first, so that the amount in 66 alone must count as using part F.2. The
    // base stays 0, since 0 - 5 is below zero, and is printed all the same.
    r.SetPodstawaOpodatkowania(1, false);
    r.SetValue(66, Currency::FromZloty(5));
    EXPECT_TRUE(r.PrintCheck(72) && r.PrintCheck(73));
}

TYPED_TEST(Pcc1, AmountsEnteredWhileLoadingAreComputedAtTheEnd) {
    TypeParam r;
    // Between BeginLoad and EndLoad entries are stored without computing, so 44 reads 0 until the
    // end. EndLoad drops the flag and computes 1000 at 2 percent, which is 20. A load that left
    // the flag set would leave later entries without their tax.
    r.BeginLoad();
    r.SetValue(42, 1000_zl);
    r.SetValue(43, 2_zl);
    EXPECT_EQ(r.GetValue(44), 0_zl);
    r.EndLoad();
    EXPECT_FALSE(r.Loading);
    EXPECT_EQ(r.GetValue(44), 20_zl);
}

TYPED_TEST(Pcc1, ANewDeclarationOfACompanyAndOfAPerson) {
    // The line break inside the name has to split it into two entries of P8.
    const int company = this->AddCompany(QStringLiteral("ABC\r\nXYZ"));
    SetRegisterTexts(true, company,
                     {{"NAZWASKR", QStringLiteral("ABC")}, {"REGON", QStringLiteral("123456785")}});
    TypeParam r;
    r.Load(0, company);
    EXPECT_TRUE(r.P7_1);
    EXPECT_FALSE(r.P7_2);
    EXPECT_EQ(r.P5, QDate::currentDate());
    EXPECT_EQ(r.P87, QDate::currentDate());
    EXPECT_EQ(r.P8, (QStringList{QStringLiteral("ABC"), QStringLiteral("XYZ")}));
    EXPECT_EQ(r.P9, QStringLiteral("ABC"));
    EXPECT_EQ(r.P10, QStringLiteral("123456785"));
    EXPECT_EQ(r.Caption(), QStringLiteral("PCC-1 - ABC"));

    const int person = this->AddTaxpayer();
    SetRegisterTexts(false, person,
                     {{"IMIEOJCA", QStringLiteral("Adam")},
                      {"IMIEMATKI", QStringLiteral("Ewa")},
                      {"PESEL", QStringLiteral("70051712345")}});
    // The same object goes from a company to a person, so loading must also clear P7_1 and replace
    // the company's lines. For a person, P8 joins surname, first name and birth date, P9 the
    // parents' names, and P10 holds the PESEL where a company has its REGON.
    r.Load(0, person);
    EXPECT_TRUE(r.P7_2);
    EXPECT_FALSE(r.P7_1);
    EXPECT_EQ(r.P8, QStringList{QStringLiteral("Kowalski Jan 17-05-1970")});
    EXPECT_EQ(r.P9, QStringLiteral("Adam, Ewa"));
    EXPECT_EQ(r.P10, QStringLiteral("70051712345"));
}

TYPED_TEST(Pcc1, AStoredDeclarationIsRecomputedAndTheLastBoxOfAGroupReadWins) {
    const int client = this->AddTaxpayer();
    TypeParam r;
    r.Load(0, client);
    r.SetValue(45, 500_zl);
    r.SetValue(46, 2_zl);
    ASSERT_TRUE(r.Save());
    // Two boxes of group 21 are written straight into the stored boxes, a state that a group
    // holding one box should not save. Loading has to end with one: box 3, read after box 1.
    OpenLogiczne(r.PitId);
    SetLogiczne(r.PitId, 21, 1, true);
    SetLogiczne(r.PitId, 21, 3, true);
    CloseLogiczne();
    TypeParam back;
    back.Load(r.PitId, client);
    EXPECT_FALSE(back.P21_1);
    EXPECT_TRUE(back.P21_3);
    // Row 2 holds 500 at 2 percent, so 10 has to be there after loading, in the row and as the tax
    // due.
    EXPECT_EQ(back.GetValue(47), 10_zl);
    EXPECT_EQ(back.GetValue(74), 10_zl);
}

TYPED_TEST(Pcc1, EveryMissingPositionInOrderWithoutTheUnusedParts) {
    TypeParam r;
    // The text is compared character by character, including the two blanks after some of the
    // numbers. The step from 41 to 85 shows that the empty address of part G is not asked for, nor
    // is the statement at 101.
    EXPECT_EQ(Verified(r),
              QStringLiteral("Pozycja 1 - NIP nie podany\n"
                             "Pozycja 5  - data dokonania czynności nie podana\n"
                             "Pozycja 6 - urząd skarbowy nie podany\n"
                             "Pozycja 7 - rodzaj podatnika nie podany\n"
                             "Pozycja 11 - kraj nie podany\n"
                             "Pozycja 12 - województwo nie podane\n"
                             "Pozycja 13 - powiat nie podany\n"
                             "Pozycja 14 - gmina nie podana\n"
                             "Pozycja 15 - ulica nie podana\n"
                             "Pozycja 16 - nr domu nie podany\n"
                             "Pozycja 18 - miejscowość nie podana\n"
                             "Pozycja 19 - kod pocztowy nie podany\n"
                             "Pozycja 21 - rodzaj strony nie podany\n"
                             "Pozycja 22 - rodzaj podatnika nie podany\n"
                             "Pozycja 26 - kraj nie podany\n"
                             "Pozycja 27 - województwo nie podane\n"
                             "Pozycja 28 - powiat nie podany\n"
                             "Pozycja 29 - gmina nie podana\n"
                             "Pozycja 30 - ulica nie podana\n"
                             "Pozycja 31 - nr domu nie podany\n"
                             "Pozycja 33 - miejscowość nie podana\n"
                             "Pozycja 34 - kod pocztowy nie podany\n"
                             "Pozycja 37  - przedmiot opodatkowania nie podany\n"
                             "Pozycja 38  - miejsce położenia rzeczy lub miejsce wykonania prawa "
                             "majątkowego nie podane\n"
                             "Pozycja 39  - miejsce dokonania czynności cywilnoprawnej nie podane\n"
                             "Pozycja 40  - szczegółowe określenie przedmiotu czynności "
                             "cywilnoprawnej nie podane\n"
                             "Pozycja 41  - informacja o zwolnieniu od podatku nie podana\n"
                             "Pozycja 85 - imię nie podane\n"
                             "Pozycja 86 - nazwisko nie podane\n"
                             "Pozycja 87 - data wypełnienia deklaracji nie podana\n"));

    // A part G address begun and a representative's statement begun are checked in full.
    r.P78 = QStringLiteral("Długa");
    // The street begins the part G address and the first name begins the representative's
    // statement. Each part then asks for the rest of its fields: 75, 76, 77, 79, 81 and 82 for the
    // address, with 80 left optional, and the surname and date for the statement, both reported
    // under 101.
    r.P101 = QStringLiteral("Anna");
    const QString found = Verified(r);
    EXPECT_TRUE(found.contains(QStringLiteral("Pozycja 86 - nazwisko nie podane\n"
                                              "Pozycja 87 - data wypełnienia deklaracji nie podana\n"
                                              "Pozycja 101 - nazwisko nie podane\n"
                                              "Pozycja 101 - data wypełnienia deklaracji nie podana\n")));
    EXPECT_TRUE(found.contains(QStringLiteral("Pozycja 41  - informacja o zwolnieniu od podatku nie podana\n"
                                              "Pozycja 75 - województwo nie podane\n"
                                              "Pozycja 76 - powiat nie podany\n"
                                              "Pozycja 77 - gmina nie podana\n"
                                              "Pozycja 79 - nr domu nie podany\n"
                                              "Pozycja 81 - miejscowość nie podana\n"
                                              "Pozycja 82 - kod pocztowy nie podany\n"
                                              "Pozycja 85 - imię nie podane\n")));
    EXPECT_FALSE(found.contains(QStringLiteral("Pozycja 89 ")));
    // The weights 6, 5, 7, 2, 3, 4, 5, 6, 7 give 127 for the first nine digits, and 127 mod 11 is
    // 6, not the final 7. Once something is entered, the message about a missing NIP gives way to
    // the one about an invalid NIP.
    r.P1 = QStringLiteral("526-000-12-47");
    EXPECT_TRUE(Verified(r).startsWith(QStringLiteral("Pozycja 1  - nieprawidłowy NIP\n")));
}

} // namespace

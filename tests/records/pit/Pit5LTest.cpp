// The PIT-5L records of editions 1, 2 and 3: the field tables and their round trip, the
// computation (sums floored at 0, the base in whole zloty, 19 % to the grosz, the advance
// rounded per edition), the warnings, SetValue's rules and wording per edition, the print
// rules, every verification message, and month to month through the database: the carry-over
// shared with PIT-5, the January rule and the advances of the earlier months.

#include "Pit5Testing.h"

#include <functional>

using namespace currency_literals;

namespace {

// Chooses at compile time between the two expected columns of the case tables, so that one typed
// test can hold figures for edition 3 and for the older editions.
template <class R> constexpr bool IsEdition3 = EditionNumber<R>() >= 3;
// Compares the type itself, because edition 1 differs from 2 and 3 in the wording of its warnings.
template <class R> constexpr bool IsEdition1 = std::is_same_v<R, TPit5L>;

// Fixture for the typed tests. Its base depends on R, so the tests reach inherited helpers through
// this->, as in this->Record(); without it the names would not be looked up in the base.
template <class R> class Pit5LEditionTest : public Pit5Test {
protected:
    // Hides the base's template of the same name and fixes its argument to the edition under test.
    // The default period is January 2006, and tests that need another month pass it.
    static R Record(int rok = 2006, int mies = 1) { return Pit5Test::Record<R>(rok, mies); }
};
TYPED_TEST_SUITE(Pit5LEditionTest, Pit5LEditions);

TYPED_TEST(Pit5LEditionTest, TheTableIsConsistentAndEveryStoredMemberRoundTrips) {
    ExpectFieldTableConsistent<TypeParam>({"P1",
                                           "P5",
                                           "P6",
                                           "P7",
                                           "P8",
                                           "Nazwisko",
                                           "Imie",
                                           "DataUr",
                                           "P9",
                                           "P10",
                                           "P11",
                                           "P12",
                                           "P13",
                                           "P14",
                                           "P15",
                                           "P16",
                                           "P17",
                                           "P18",
                                           "P34",
                                           "P35",
                                           "P43",
                                           "P46",
                                           "P52",
                                           "P55",
                                           "P61",
                                           "P64",
                                           "P70",
                                           "P73",
                                           "P79",
                                           "P80",
                                           "P81",
                                           "P19",
                                           "P78",
                                           "PrzychAktMies[4]",
                                           "KosztAktMies[1]",
                                           "SklSpolAktMies",
                                           "SklZdrowAktMies"});
    // P6 and Nazwisko are two names for one entry of the table, so a lookup by either must give
    // the same field.
    EXPECT_EQ(record::FieldByName<TypeParam>(QStringLiteral("P6")),
              record::FieldByName<TypeParam>(QStringLiteral("Nazwisko")));
    // The round trip goes through the database, and a record is not saved for a taxpayer missing
    // from the register, so one is added first.
    const int client = this->AddTaxpayer();
    ExpectRoundTripOf<TypeParam>(client, 2006, 4);
}

TYPED_TEST(Pit5LEditionTest, PartsCToFFloorAtZeroAndWarnWhenTheLossesExceedTheIncome) {
    // The first line holds what is entered, the second what positions 24, 25 and 27 must show
    // afterwards; warns applies to positions 23 and 24 together.
    struct Case {
        Currency p19, p20, p23, p26, sklSpol;
        Currency p24, p25, p27;
        bool warns;
    };
    // In the second case 21 is 1000 - 400 = 600; less losses of 100 and contributions of 300 that
    // leaves 200 in 25. In the third, losses of 500 leave room for 100 of the 300 contributions.
    // In the fifth, the 800 of position 26 first covers the loss of 500, leaving 300. In the last,
    // 1000.4 + 0.1 = 1000.5 gives 1001, where rounding each part first would give 1000.
    const Case cases[] = {
        {1000_zl, 400_zl, 700_zl, 0_zl, 0_zl, 0_zl, 0_zl, 0_zl, true}, // losses alone above 21
        {1000_zl, 400_zl, 100_zl, 0_zl, 300_zl, 300_zl, 200_zl, 200_zl, false},
        {1000_zl, 400_zl, 500_zl, 0_zl, 300_zl, 100_zl, 0_zl, 0_zl, false}, // contributions lowered
        {1000_zl, 400_zl, 0_zl, 0_zl, 900_zl, 600_zl, 0_zl, 0_zl, false},   // up to the income
        {0_zl, 500_zl, 0_zl, 800_zl, 0_zl, 0_zl, 0_zl, 300_zl, false},      // a loss covered first
        {0_zl, 500_zl, 0_zl, 300_zl, 0_zl, 0_zl, 0_zl, 0_zl, false},
        {0_zl, 0_zl, 0_zl, 123.5_zl, 0_zl, 0_zl, 0_zl, 124_zl, false},          // whole zloty, half up
        {1000.4_zl, 0_zl, 0_zl, 0.1_zl, 0_zl, 0_zl, 1000.4_zl, 1001_zl, false}, // rounded on the sum
    };
    // The contributions go in before any income exists, so 24 is right only if the later entries
    // compute it again from the contributions as given and not from an amount already lowered to
    // 0.
    for (const Case& c : cases) {
        TypeParam r = this->Record();
        r.SetSklSpolAktMies(c.sklSpol);
        r.SetValue(19, c.p19);
        r.SetValue(20, c.p20);
        r.SetValue(23, c.p23);
        r.SetValue(26, c.p26);
        EXPECT_EQ(r.GetValue(24), c.p24) << c.p23.ToString();
        EXPECT_EQ(r.GetValue(25), c.p25) << c.p23.ToString();
        EXPECT_EQ(r.GetValue(27), c.p27) << c.p26.ToString();
        // The warning depends on 23 exceeding 21: 700 against 600 in the first case. Contributions
        // that had to be lowered, or a loss in part C, raise none.
        EXPECT_EQ(r.Status23.ShowHint, c.warns);
        EXPECT_EQ(r.Status24.ShowHint, c.warns);
        if (c.warns) {
            // The hint breaks its line with a bare carriage return, which is part of the text
            // compared.
            EXPECT_EQ(r.Status23.Hint,
                      QStringLiteral("Suma kwot z części D nie może\rprzekroczyć kwoty z poz.21."));
            EXPECT_EQ(r.Status24.Color, 255);
        }
    }
}

TYPED_TEST(Pit5LEditionTest, TheTaxIs19PercentToTheGroszAndTheAdvanceRoundedPerEdition) {
    // The tax in 28 is common to all editions; the advance in 32 needs a column for edition 3 and
    // one for the older two.
    struct Case {
        Currency base, earlier;
        Currency p28, p32Edition3, p32Older;
    };
    // The base 12345.5 becomes 12346, and 19 % of it is 2345.74. Less 1000 that leaves 1345.74:
    // 1346 in whole zloty for edition 3, 1345.7 to ten groszy for the others. The second case ends
    // on exactly half of ten groszy, 1345.75, and goes up to 1345.8.
    const Case cases[] = {
        {12345.5_zl, 1000_zl, 2345.74_zl, 1346_zl, 1345.7_zl},
        {10000_zl, 554.25_zl, 1900_zl, 1346_zl, 1345.8_zl}, // 1,345.75
        {10000_zl, 2000_zl, 1900_zl, 0_zl, 0_zl},           // floored at 0
    };
    for (const Case& c : cases) {
        TypeParam r = this->Record(2006, 5);
        // Written straight into the slot, because SetValue refuses position 31 in editions 1 and 2
        // and cuts it to whole zloty in edition 3, which would turn 554.25 into 554. It must
        // precede the entry of 26, whose recomputation uses it.
        r.Slot(31) = c.earlier;
        r.SetValue(26, c.base); // no income: the base is what raises it
        const Currency p32 = IsEdition3<TypeParam> ? c.p32Edition3 : c.p32Older;
        EXPECT_EQ(r.GetValue(28), c.p28);
        EXPECT_EQ(r.GetValue(32), p32) << c.base.ToString();
        // The running total adds the rounded advance, not the exact difference: in the first case
        // 1000 + 1346 = 2346 for edition 3 and 2345.7 for the others.
        EXPECT_EQ(r.GetValue(33), c.earlier + p32);
        EXPECT_EQ(r.GetValue(41), p32);
    }
}

TYPED_TEST(Pit5LEditionTest, TheHealthContributionAndTheLimitationStopAtTheTax) {
    TypeParam r = this->Record();
    // 5000 is far above the tax of 10000 * 19 % = 1900, so 29 is lowered to 1900 and 30 ends at 0.
    // The lowering is silent, unlike that of the limitation below.
    r.SetSklZdrowAktMies(5000_zl);
    r.SetValue(26, 10000_zl);
    EXPECT_EQ(r.GetValue(29), 1900_zl);
    EXPECT_EQ(r.GetValue(30), 0_zl);
    EXPECT_FALSE(r.Status29.ShowHint);

    // Clears the health contribution so that the whole 1900 is there for the limitation to be
    // deducted from.
    r.SetSklZdrowAktMies(0_zl);
    // Position 40 is added after 39 has been floored: 1900 - 2000 gives 0, then 0 + 7 = 7. Were
    // the floor applied to the final sum, the 7 would vanish in the shortfall of 100.
    r.SetValue(40, 7_zl);
    r.SetValue(38, 2000_zl);
    EXPECT_EQ(r.GetValue(39), 0_zl);
    EXPECT_EQ(r.GetValue(41), 7_zl);
    EXPECT_TRUE(r.Status38.ShowHint);
    EXPECT_EQ(r.Status38.Hint,
              QStringLiteral("Odliczenie nie może przekroczyć\rkwoty ") + FormatMoney(1900_zl));
    // The limit itself is still allowed: 1900 against 1900 clears the hint that 2000 had raised.
    r.SetValue(38, 1900_zl);
    EXPECT_FALSE(r.Status38.ShowHint);
}

// The setters fill the rows of part H, while 19 and 20 are entered separately, so the two can
// disagree. The record keeps both and shows a hint on the position of part C.
TYPED_TEST(Pit5LEditionTest, PartCIsComparedWithTheSumsOfPartH) {
    TypeParam r = this->Record();
    r.SetPrzychAktMies(1, 100_zl);
    r.SetKosztAktMies(2, 40_zl);
    EXPECT_EQ(r.GetValue(48), 100_zl);
    EXPECT_EQ(r.GetValue(58), 40_zl);
    // Row 2 has costs and no income, so its dochód stays at 0 and the 40 appears as strata.
    EXPECT_EQ(r.GetValue(59), 0_zl);
    EXPECT_EQ(r.GetValue(60), 40_zl); // strata of row 2
    // Income and costs are compared differently. A difference of 0.001 in income is tolerated and
    // 0.0011 is not, while for costs 0.0001 is already enough for the hint.
    r.SetValue(19, 100.001_zl);
    r.SetValue(20, 40.0001_zl);
    EXPECT_FALSE(r.Status19.ShowHint);
    EXPECT_TRUE(r.Status20.ShowHint);
    EXPECT_EQ(r.Status20.Hint, QStringLiteral("Kwota jest różna od sumy\rkosztów z części H."));
    r.SetValue(19, 100.0011_zl);
    EXPECT_EQ(r.Status19.Hint, QStringLiteral("Kwota jest różna od sumy\rprzychodów z części H."));
    EXPECT_EQ(r.SumPrzychod(), 100_zl);
    EXPECT_EQ(r.SumKoszt(), 40_zl);
    // The current-month setters take any sign, the contributions too.
    r.SetKosztAktMies(2, -15_zl);
    // PIT-5 refuses a negative amount in the setter of this name, so the two families of records
    // must not be given one shared rule here.
    r.SetSklSpolAktMies(-10_zl);
    // The setter replaces the month's amount: the row shows -15, not the earlier 40 less 15.
    EXPECT_EQ(r.GetValue(58), -15_zl);
    EXPECT_EQ(r.SklSpolAktMies, -10_zl);
    r.SetPrzychAktMies(5, 1_zl); // no fifth row
    EXPECT_EQ(r.SumPrzychod(), 100_zl);
}

TYPED_TEST(Pit5LEditionTest, SetValueTakesEachPositionByItsEditionsRule) {
    // stored3 is what edition 3 holds after the entry, storedOlder what editions 1 and 2 hold.
    // Where both are 0 after a non-zero entry, the amount was refused.
    struct Case {
        unsigned pole;
        Currency entered;
        Currency stored3, storedOlder;
        bool warnsOlder; // edition 3 warns only where no edition takes the position
    };
    const Case cases[] = {
        {19, 1234.56_zl, 1234.56_zl, 1234.56_zl, false},
        {19, -1_zl, 0_zl, 0_zl, false},
        {31, 1234.99_zl, 1234_zl, 0_zl, true},
        {36, 1234.56_zl, 1234_zl, 1234.56_zl, false},
        {38, 0.5_zl, 0_zl, 0.5_zl, false},
        {42, 10.99_zl, 10_zl, 10.99_zl, false},
        {47, 100_zl, 100_zl, 100_zl, false},
        {47, 100.01_zl, 0_zl, 0_zl, false},
        {74, -1_zl, 0_zl, 0_zl, false},
    };
    // A fresh record for each case means that a refused entry is seen as 0 and cannot be confused
    // with an amount left by the case before.
    for (const Case& c : cases) {
        TypeParam r = this->Record();
        // Messages gather across records, so they are cleared before the entry whose warnings are
        // counted.
        this->Shown().Clear();
        r.SetValue(c.pole, c.entered);
        EXPECT_EQ(r.Slot(c.pole), IsEdition3<TypeParam> ? c.stored3 : c.storedOlder) << c.pole;
        // An amount out of range, such as -1 or a share of 100.01, is dropped without a message. A
        // warning is given for a position the edition does not take, here 31 in editions 1 and 2.
        EXPECT_EQ(this->Shown().Messages().size(), !IsEdition3<TypeParam> && c.warnsOlder ? 1u : 0u)
            << c.pole;
    }
    TypeParam r = this->Record();
    this->Shown().Clear();
    // Position 21 is computed and 43 holds the NIP of a row, so neither can be entered or read as
    // an amount. The calls warn and go on: reading gives 0 and the print check gives false.
    r.SetValue(21, 5_zl);
    EXPECT_EQ(r.GetValue(43), 0_zl);
    EXPECT_FALSE(r.PrintCheck(34));
    // The order is that of the three calls above: set, get, print. Edition 1 has its own wording;
    // editions 2 and 3 share theirs.
    const QStringList expected =
        IsEdition1<TypeParam> ? QStringList{QStringLiteral("Brak pola: 21"), QStringLiteral("Brak pola: 43"),
                                            QStringLiteral("Pit-5L Druk. Błędny numer pola 34")}
                              : QStringList{QStringLiteral("Procedura: SetPole - pole: 21 nieokreślone."),
                                            QStringLiteral("Procedura: GetPole - pole: 43 nieokreślone."),
                                            QStringLiteral("Procedura: GetDruk - pole: 34 nieokreślone.")};
    EXPECT_EQ(this->Warnings(), expected);
}

TYPED_TEST(Pit5LEditionTest, PrintRules) {
    TypeParam r = this->Record();
    // These print on an empty record too, zeros included.
    for (unsigned always : {19u, 20u, 21u, 22u, 25u, 27u, 28u, 30u, 31u, 32u, 33u, 39u, 41u})
        EXPECT_TRUE(r.PrintCheck(always)) << always;
    for (unsigned zero : {23u, 24u, 26u, 29u, 36u, 37u, 38u, 40u, 42u, 47u, 50u, 76u, 79u})
        EXPECT_FALSE(r.PrintCheck(zero)) << zero;
    // With income alone the dochód prints and the strata in 22 no longer does, although both
    // printed while the record was empty.
    r.SetValue(19, 500_zl);
    EXPECT_TRUE(r.PrintCheck(21));
    EXPECT_FALSE(r.PrintCheck(22));
    // An amount in 36 brings 37 and 38 with it, though they are still zero: the limitation prints
    // as a group.
    r.SetValue(36, 300_zl);
    EXPECT_TRUE(r.PrintCheck(37));
    EXPECT_TRUE(r.PrintCheck(38));
    // Rows of part H are nine positions apart. The name in P63 marks row 3 as used, so its share
    // (65) and costs (67) print while empty. Its dochód (68) still needs an amount, and the share
    // of the unused row 2 (56) stays out.
    r.P63 = QStringLiteral("Sklep");
    EXPECT_TRUE(r.PrintCheck(65));
    EXPECT_TRUE(r.PrintCheck(67));
    EXPECT_FALSE(r.PrintCheck(68));
    EXPECT_FALSE(r.PrintCheck(56));
    r.P81 = 1;
    EXPECT_TRUE(r.PrintCheck(81));
}

// One record is made wrong in as many ways as it can be at once, a second is complete but for its
// NIP, and mending that gives the message for a form without errors.
TYPED_TEST(Pit5LEditionTest, EveryVerificationMessage) {
    TypeParam r = this->Record();
    // The last digit of a NIP is a check digit. For 526-000-12-4 the weighted sum is 127, and 127
    // mod 11 = 6, so an ending of 46 is valid and 47 is not.
    r.P1 = QStringLiteral("526-000-12-47");
    // Any entry in a row makes its other particulars required. The check digit here should be 8,
    // so row 1 reports the NIP as invalid and the rest as missing, while the untouched rows report
    // nothing.
    r.P43 = QStringLiteral("123-456-32-19"); // row 1: an invalid NIP, nothing else
    r.P63 = QStringLiteral(" Sklep ");       // row 3: only the name
    // The messages come in the order of the positions. Position 15 is empty as well but is not
    // required, so no line is expected for it.
    EXPECT_EQ(Verified(r),
              Line(1, "nieprawidłowy NIP podatnika") + Line(5, "urząd skarbowy nie podany") +
                  Line(6, "nazwisko nie podane") + Line(7, "imię nie podane") +
                  Line(8, "data urodzenia nie podana") + Line(9, "kraj nie podany") +
                  Line(10, "województwo nie podane") + Line(11, "powiat nie podany") +
                  Line(12, "gmina nie podana") + Line(13, "ulica nie podana") +
                  Line(14, "nr domu nie podany") + Line(16, "miejscowość nie podana") +
                  Line(17, "kod pocztowy nie podany") + Line(43, "nieprawidłowy NIP") +
                  Line(44, "REGON nie podany") + Line(45, "nazwa pełna nie podana") +
                  Line(46, "miejsce prowadzenia działalności nie podane") + Line(47, "udział nie podany") +
                  Line(61, "NIP nie podany") + Line(62, "REGON nie podany") +
                  Line(64, "miejsce prowadzenia działalności nie podane") + Line(65, "udział nie podany"));
    TypeParam full = this->Record();
    full.P1 = QString();
    full.Nazwisko = full.Imie = QStringLiteral("x");
    full.DataUr = QDate(1970, 1, 1);
    // P15 is left out on purpose: the record must pass without it.
    for (QString* text :
         {&full.P5, &full.P9, &full.P10, &full.P11, &full.P12, &full.P13, &full.P14, &full.P16, &full.P17})
        *text = QStringLiteral("x");
    // An empty NIP is reported as not given, which is a different message from that for a wrong
    // check digit.
    EXPECT_EQ(Verified(full), Line(1, "NIP nie podany"));
    full.P1 = QStringLiteral("526-000-12-46");
    EXPECT_EQ(Verified(full), QStringLiteral("W formularzu nie znaleziono błędów"));
}

TEST(Pit5LCaption, EditionThreeNamesItsEditionTheOlderOnesThePeriod) {
    TPit5L_3 r3;
    r3.Nazwisko = QStringLiteral("Kowalski");
    r3.Imie = QStringLiteral("Jan");
    EXPECT_EQ(r3.Caption(), QStringLiteral("PIT-5L (3) - Kowalski Jan"));
    // The older editions put the month and year in brackets and end with the date of birth as
    // day-month-year.
    TPit5L_2 r2;
    r2.Rok = 2005;
    r2.Mies = 7;
    r2.Nazwisko = QStringLiteral("Kowalski");
    r2.Imie = QStringLiteral("Jan");
    r2.DataUr = QDate(1970, 5, 17);
    EXPECT_EQ(r2.Caption(), QStringLiteral("PIT-5L (7/2005) - Kowalski Jan 17-05-1970"));
    TPit5L r1;
    r1.Rok = 2004;
    r1.Mies = 12;
    EXPECT_EQ(r1.Caption(), QStringLiteral("PIT-5L (12/2004) - ")); // no blank for an empty name
}

class Pit5LLoadingTest : public Pit5Test {};

// EndLoad only lifts the suspension and computes nothing itself, so 21 and 48 stay at 0 until
// Recalc. A caller that loads a record this way has to recompute it afterwards.
TEST_F(Pit5LLoadingTest, EditionOneStoresWithoutRecomputingWhileLoading) {
    TPit5L r;
    r.BeginLoad();
    r.SetValue(19, 1000_zl);
    r.SetPrzychAktMies(1, 1000_zl);
    r.EndLoad();
    EXPECT_EQ(r.GetValue(21), 0_zl);
    EXPECT_EQ(r.GetValue(48), 0_zl);
    r.Recalc();
    EXPECT_EQ(r.GetValue(21), 1000_zl);
    EXPECT_EQ(r.GetValue(48), 1000_zl);
}

using Pit5LMonthsTest = Pit5Test;

TEST_F(Pit5LMonthsTest, FebruaryAndMarchCarryTheFiguresSinceJanuary) {
    const int client = AddTaxpayer();
    // The function passed in works on the record of that month before it is saved, so it both
    // enters amounts and, in February, checks what was carried over.
    SaveMonth<TPit5L_3>(client, 2006, 1, [](TPit5L_3& r) {
        r.P5 = QStringLiteral("US Kraków");
        r.P43 = QStringLiteral("123-456-32-18");
        r.P45 = QStringLiteral("Sklep");
        r.SetValue(47, 100_zl);
        r.SetPrzychAktMies(1, 10000_zl);
        r.SetKosztAktMies(1, 4000_zl);
        r.SetSklSpolAktMies(300_zl);
        r.SetSklZdrowAktMies(200_zl);
        r.SetValue(19, 10000_zl);
        r.SetValue(20, 4000_zl);
        // January by hand: 10000 - 4000 - 300 = 5700, 19 % of it is 1083, and less the 200 of
        // health contribution the advance is 883, also the total since January.
        EXPECT_EQ(r.GetValue(24), 300_zl);
        EXPECT_EQ(r.GetValue(27), 5700_zl);
        EXPECT_EQ(r.GetValue(28), 1083_zl);
        EXPECT_EQ(r.GetValue(29), 200_zl);
        EXPECT_EQ(r.GetValue(32), 883_zl);
        EXPECT_EQ(r.GetValue(33), 883_zl);
    });
    const int february = SaveMonth<TPit5L_3>(client, 2006, 2, [](TPit5L_3& r) {
        EXPECT_EQ(r.P5, QStringLiteral("US Kraków"));
        EXPECT_EQ(r.P45, QStringLiteral("Sklep"));
        EXPECT_EQ(r.GetValue(47), 100_zl);
        EXPECT_EQ(r.PrzychPopMies[1], 10000_zl);
        EXPECT_EQ(r.KosztPopMies[1], 4000_zl);
        EXPECT_EQ(r.SklSpolPopMies, 300_zl);
        EXPECT_EQ(r.SklZdrowPopMies, 200_zl);
        // The total since January in 33 becomes the advances of the earlier months in 31 of the
        // next month.
        EXPECT_EQ(r.GetValue(31), 883_zl);
        r.SetSklSpolAktMies(50_zl);
        EXPECT_EQ(r.SumSklSpol(), 350_zl);
        r.SetPrzychAktMies(1, 5000_zl);
        // A row of part H shows the sum since January, 10000 + 5000, while the setter takes the
        // current month's amount alone.
        EXPECT_EQ(r.GetValue(48), 15000_zl);
    });
    // March was not saved; loading it builds a new record from February, whose earlier and current
    // amounts together become March's earlier ones.
    const TPit5L_3 march = Loaded<TPit5L_3>(client, 2006, 3);
    EXPECT_EQ(march.PrzychPopMies[1], 15000_zl);
    EXPECT_EQ(march.SumSklSpol(), 350_zl);
    EXPECT_EQ(march.SumSklZdrow(), 200_zl);
    EXPECT_EQ(march.GetValue(31), Loaded<TPit5L_3>(client, 2006, 2).GetValue(33));
    // The database holds the month's own 5000 and not the running 15000; otherwise the carry-over
    // would count January twice.
    EXPECT_EQ(TPit5L_3::GetZmiennaOf(february, QStringLiteral("PRZYCH1AKTMIES")), 5000_zl);
    EXPECT_EQ(Named(february, "SKLZDROWAKTMIES"), QStringLiteral("0"));
}

// Edition 3 keeps an advance of the earlier months that was saved; editions 1 and 2 carry
// it afresh at every load.
TEST_F(Pit5LMonthsTest, TheAdvancesOfTheEarlierMonthsFollowTheEditionsRule) {
    const int client = AddTaxpayer();
    // A generic lambda, so that the same entry serves the records of different editions. A base of
    // 1000 gives a tax of 190, one of 5000 gives 950.
    auto tax = [](Currency base) { return [base](auto& r) { r.SetValue(26, base); }; };
    for (int mies : {2, 3})
        SaveMonth<TPit5L_2>(client, 2005, mies, tax(1000_zl));
    // February is saved again after March, so the 190 that March was saved with no longer agrees
    // with February's total of 950.
    SaveMonth<TPit5L_2>(client, 2005, 2, tax(5000_zl));
    EXPECT_EQ(Loaded<TPit5L_2>(client, 2005, 3).GetValue(31), 950_zl);
    EXPECT_EQ(Loaded<TPit5L>(client, 2005, 3).GetValue(31), 950_zl); // any edition reads the month before

    // A second taxpayer keeps the months saved above out of the edition 3 figures.
    const int other = AddTaxpayer();
    for (int mies : {2, 3})
        SaveMonth<TPit5L_3>(other, 2006, mies, tax(1000_zl));
    SaveMonth<TPit5L_3>(other, 2006, 2, tax(5000_zl));
    EXPECT_EQ(Loaded<TPit5L_3>(other, 2006, 3).GetValue(31), 190_zl); // as saved
    EXPECT_EQ(Loaded<TPit5L_3>(other, 2006, 1).GetValue(31), 0_zl);
    // March is there, but the carry-over looks at the month directly before and does not search
    // further back.
    EXPECT_EQ(Loaded<TPit5L_3>(other, 2006, 5).GetValue(31), 0_zl); // no April
}

TEST_F(Pit5LMonthsTest, ANewJanuaryCarriesNoAmountAndCopiesTextsFromNovemberOrDecemberByEdition) {
    const int client = AddTaxpayer();
    // Both months are saved with different texts and shares, 55 for November and 60 for December,
    // so the values found in January tell which month they came from.
    for (int mies : {11, 12})
        SaveMonth<TPit5L_2>(client, 2005, mies, [mies](TPit5L_2& r) {
            r.P45 = QStringLiteral("Sklep %1").arg(mies);
            r.SetValue(47, Currency::FromZloty(mies * 5));
            r.SetPrzychAktMies(1, 1000_zl);
            r.SetSklSpolAktMies(100_zl);
            r.SetValue(26, 1000_zl);
        });
    // Edition 3 copies from November even though December exists, and edition 2 from December. The
    // share goes along with the texts; income, contributions and advances start again from 0.
    const TPit5L_3 january3 = Loaded<TPit5L_3>(client, 2006, 1);
    EXPECT_EQ(january3.P45, QStringLiteral("Sklep 11"));
    EXPECT_EQ(january3.GetValue(47), 55_zl);
    EXPECT_EQ(january3.PrzychPopMies[1], 0_zl);
    EXPECT_EQ(january3.SklSpolPopMies, 0_zl);
    EXPECT_EQ(january3.SumSklSpol(), 0_zl);
    EXPECT_EQ(january3.GetValue(31), 0_zl);
    const TPit5L_2 january2 = Loaded<TPit5L_2>(client, 2006, 1);
    EXPECT_EQ(january2.P45, QStringLiteral("Sklep 12"));
    EXPECT_EQ(january2.GetValue(47), 60_zl);
    EXPECT_EQ(january2.GetValue(31), 0_zl);
}

TEST_F(Pit5LMonthsTest, ATaxpayerMissingFromTheRegisterGivesAnEmptyHeaderAndSavesNothing) {
    const int client = AddTaxpayer();
    // Gives a registered taxpayer a January whose tax office could be carried over, so that an
    // empty P5 below shows nothing leaked from another taxpayer's month.
    SaveMonth<TPit5L_3>(client, 2006, 1, [](TPit5L_3& r) { r.P5 = QStringLiteral("US Kraków"); });
    TPit5L_3 r;
    r.Load(999999, 2006, 2);
    EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Brak podatnika o identyfikatorze 999999.")});
    EXPECT_TRUE(r.Nazwisko.isEmpty());
    EXPECT_TRUE(r.P5.isEmpty());
    r.Save();
    // The id is still 0 after Save, so no record was stored for the unknown taxpayer.
    EXPECT_EQ(r.PitId, 0);
}

} // namespace

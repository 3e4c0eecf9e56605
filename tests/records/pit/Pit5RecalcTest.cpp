// The computation of the PIT-5 advance in every edition: part C, the deductions of parts
// D to G, the base and the tax by the scale, the deductions from tax, the advance rounded
// as each edition rounds it, the limitation, the sources since January, and the warning
// statuses with their wording. Positions are taken from each edition's layout, so one case
// runs on all three numberings; the expected wording is written out per edition.

#include "Pit5Testing.h"

using namespace currency_literals;

namespace {

template <class R> class Pit5RecalcTest : public Pit5EditionTest<R> {
protected:
    static constexpr bool Edition15 = EditionNumber<R>() >= 15;
    static constexpr bool Edition13 = std::is_same_v<R, TPit5>;

    static void Set(R& r, int pole, Currency x) { r.SetValue(static_cast<unsigned>(pole), x); }
    static Currency At(const R& r, int pole) { return r.GetValue(static_cast<unsigned>(pole)); }
    static bool Warns(R& r, int pole) { return r.Status(pole)->Color == 255 && r.Status(pole)->ShowHint; }
    static QString Hint(R& r, int pole) { return r.Status(pole)->Hint; }

    static QString MsgD() {
        if constexpr (Edition15)
            return QStringLiteral("Suma odliczeń z części D. nie może\rprzekroczyć kwoty dochodu z poz.29.");
        else if constexpr (Edition13)
            return QStringLiteral("Suma odliczeń z części D nie może\rprzekroczyć kwoty z poz.29.");
        else
            return QStringLiteral("Suma odliczeń z części D nie może\rprzekroczyć kwoty dochodu z poz.29.");
    }
    static QString MsgE() {
        if constexpr (Edition15)
            return QStringLiteral(
                "Suma kwot z części E.1. do E.3. oraz F. i G.\rnie może przekroczyć kwoty z poz.33.");
        else
            return QStringLiteral(
                "Suma kwot z części E.1-E.3 oraz F i G\rnie może przekroczyć kwoty z poz.33.");
    }
    static QString MsgJ2() {
        return Edition13
                   ? QStringLiteral("Suma odliczeń z części J.2.\rnie może przekroczyć kwoty z poz.47.")
                   : QStringLiteral("Suma odliczeń z części J.2.\rnie może przekroczyć kwoty z poz.45.");
    }
    // The statuses of parts E to G, and of part J.2, as each edition names them.
    static std::vector<int> StatusesE() {
        if constexpr (Edition13)
            return {35, 36, 38, 40, 41, 42, 43};
        else
            return {35, 37, 39, 40, 41};
    }
    static std::vector<int> StatusesJ2() {
        if constexpr (Edition13)
            return {49, 50, 52};
        else
            return {47, 48, 50};
    }
};
TYPED_TEST_SUITE(Pit5RecalcTest, Pit5Editions);

struct ScaleCase {
    Currency income;
    Currency base;
    Currency tax;
    Currency advanceWhole; // edition 15: whole zloty
    Currency advanceTenth; // editions 14 and 13: 10 grosze
};

TYPED_TEST(Pit5RecalcTest, TaxByTheScaleAroundItsThresholdsAndTheAdvanceRoundedPerEdition) {
    const auto& L = TypeParam::Layout;
    const ScaleCase cases[] = {
        {2789.00_zl, 2789_zl, 0_zl, 0_zl, 0_zl}, // 19 % less 530.08 not below 0
        {2790.00_zl, 2790_zl, 0.02_zl, 0_zl, 0_zl},
        {37024.00_zl, 37024_zl, 6504.48_zl, 6504_zl, 6504.50_zl},
        {37024.49_zl, 37024_zl, 6504.48_zl, 6504_zl, 6504.50_zl}, // the base in whole zloty, halves up
        {37024.50_zl, 37025_zl, 6504.78_zl, 6505_zl, 6504.80_zl},
        {74048.00_zl, 74048_zl, 17611.68_zl, 17612_zl, 17611.70_zl},
        {74049.00_zl, 74049_zl, 17612.08_zl, 17612_zl, 17612.10_zl},
        {100000.00_zl, 100000_zl, 27992.48_zl, 27992_zl, 27992.50_zl},
    };
    for (const ScaleCase& c : cases) {
        TypeParam r = this->template Record<TypeParam>(2006, 1);
        this->Set(r, 19, c.income);
        const Currency advance = this->Edition15 ? c.advanceWhole : c.advanceTenth;
        EXPECT_EQ(this->At(r, L.Base), c.base) << c.income.ToString();
        EXPECT_EQ(this->At(r, L.Tax), c.tax) << c.income.ToString();
        EXPECT_EQ(this->At(r, L.Advance), advance) << c.income.ToString();
        EXPECT_EQ(this->At(r, L.SinceJanuary), advance);
        EXPECT_EQ(this->At(r, L.ToPay), advance);
        EXPECT_EQ(r.DoZaplaty(), advance);
    }
    // The scale is that of the years 2003 to 2006; any other year owes nothing.
    TypeParam later = this->template Record<TypeParam>(2007, 1);
    this->Set(later, 19, 50000_zl);
    EXPECT_EQ(this->At(later, L.Base), 50000_zl);
    EXPECT_EQ(this->At(later, L.Tax), 0_zl);
    EXPECT_EQ(this->At(later, L.ToPay), 0_zl);
}

struct PartCCase {
    Currency p19, p20, p23, p24, raise;
    Currency p21, p22, p25, p26, p27, p28, p29, p30, p33, base;
};

TYPED_TEST(Pit5RecalcTest, PartCAndTheBase) {
    const auto& L = TypeParam::Layout;
    const PartCCase cases[] = {
        // A business loss and no rental: nothing to tax; what raises the base covers the loss first.
        {1000_zl, 1500_zl, 0_zl, 0_zl, 0_zl, 0_zl, 500_zl, 0_zl, 0_zl, 1000_zl, 1500_zl, 0_zl, 500_zl, 0_zl,
         0_zl},
        {1000_zl, 1500_zl, 0_zl, 0_zl, 300_zl, 0_zl, 500_zl, 0_zl, 0_zl, 1000_zl, 1500_zl, 0_zl, 500_zl, 0_zl,
         0_zl},
        {1000_zl, 1500_zl, 0_zl, 0_zl, 800_zl, 0_zl, 500_zl, 0_zl, 0_zl, 1000_zl, 1500_zl, 0_zl, 500_zl, 0_zl,
         300_zl},
        // A business dochód takes the whole raise.
        {5000_zl, 1000_zl, 0_zl, 0_zl, 250_zl, 4000_zl, 0_zl, 0_zl, 0_zl, 5000_zl, 1000_zl, 4000_zl, 0_zl,
         4000_zl, 4250_zl},
        // Rental dochód beside a business loss: the totals keep both.
        {1000_zl, 1500_zl, 2000_zl, 500_zl, 400_zl, 0_zl, 500_zl, 1500_zl, 0_zl, 3000_zl, 2000_zl, 1500_zl,
         500_zl, 1500_zl, 1500_zl},
    };
    for (const PartCCase& c : cases) {
        TypeParam r = this->template Record<TypeParam>(2006, 1);
        this->Set(r, 19, c.p19);
        this->Set(r, 20, c.p20);
        this->Set(r, 23, c.p23);
        this->Set(r, 24, c.p24);
        this->Set(r, L.Raise, c.raise);
        const std::pair<int, Currency> expected[] = {
            {21, c.p21}, {22, c.p22}, {25, c.p25}, {26, c.p26},       {27, c.p27},     {28, c.p28},
            {29, c.p29}, {30, c.p30}, {33, c.p33}, {L.Dochod, c.p33}, {L.Base, c.base}};
        for (const auto& [pole, amount] : expected)
            EXPECT_EQ(this->At(r, pole), amount) << "position " << pole << ", raise " << c.raise.ToString();
    }
}

TYPED_TEST(Pit5RecalcTest, PartDAboveTheIncomeWarnsOnBothPositions) {
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    r.SetSklSpolAktMies(200_zl);
    this->Set(r, 19, 1000_zl);
    this->Set(r, 31, 600_zl);
    EXPECT_FALSE(this->Warns(r, 31));
    this->Set(r, 32, 500_zl);
    EXPECT_TRUE(this->Warns(r, 31));
    EXPECT_TRUE(this->Warns(r, 32));
    EXPECT_EQ(this->Hint(r, 31), this->MsgD());
    EXPECT_EQ(this->Hint(r, 32), this->MsgD());
    EXPECT_EQ(this->At(r, 33), 0_zl);
    EXPECT_EQ(this->At(r, 34), 0_zl);
    this->Set(r, 32, 400_zl); // exactly the income: allowed
    EXPECT_FALSE(this->Warns(r, 31));
    EXPECT_TRUE(this->Hint(r, 32).isEmpty());
}

TYPED_TEST(Pit5RecalcTest, DeductionsOfPartsEToGAboveTheIncomeWarnOnEachOfThem) {
    const auto& L = TypeParam::Layout;
    const int housing = L.Deductions[1]; // E.2: 37 in editions 14 and 15, 36 in edition 13
    for (const Currency zone : {4000_zl, 2000_zl}) {
        TypeParam r = this->template Record<TypeParam>(2006, 1);
        r.SetSklSpolAktMies(2000_zl);
        this->Set(r, 19, 10000_zl);
        this->Set(r, housing, 3000_zl);
        this->Set(r, 40, 2000_zl);
        this->Set(r, 41, zone);
        const bool over = zone == 4000_zl; // 2,000 + 3,000 + 2,000 + 4,000 is 1,000 above 10,000
        EXPECT_EQ(this->At(r, 34), 2000_zl);
        EXPECT_EQ(this->At(r, L.Dochod), over ? 0_zl : 1000_zl);
        for (int pole : this->StatusesE()) {
            EXPECT_EQ(this->Warns(r, pole), over) << pole;
            EXPECT_EQ(this->Hint(r, pole), over ? this->MsgE() : QString()) << pole;
        }
        EXPECT_FALSE(this->Warns(r, 31));
    }
}

TYPED_TEST(Pit5RecalcTest, TheContributionsGiveWayToTheIncomeAndToTheDeductionsOfPartE) {
    const auto& L = TypeParam::Layout;
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    r.SetSklSpolAktMies(1500_zl);
    this->Set(r, 19, 1000_zl);
    EXPECT_EQ(this->At(r, 34), 1000_zl); // at most 33
    this->Set(r, 35, 500_zl);
    EXPECT_EQ(this->At(r, 34), 500_zl); // lowered by E.1 row 2
    EXPECT_EQ(this->At(r, L.Dochod), 0_zl);
    EXPECT_FALSE(this->Warns(r, 35));

    // The housing deduction lowers the contributions in editions 14 and 15 only; in edition 13
    // it is a deduction of its own that may overrun 33.
    TypeParam h = this->template Record<TypeParam>(2006, 1);
    h.SetSklSpolAktMies(800_zl);
    this->Set(h, 19, 1000_zl);
    this->Set(h, L.Deductions[1], 500_zl);
    EXPECT_EQ(this->At(h, 34), this->Edition13 ? 800_zl : 500_zl);
    EXPECT_EQ(this->At(h, L.Dochod), 0_zl);
    EXPECT_EQ(this->Warns(h, 35), this->Edition13);
}

TYPED_TEST(Pit5RecalcTest, DeductionsFromTaxAndTheHealthContribution) {
    const auto& L = TypeParam::Layout;
    const int first = L.TaxDeductions[0], second = L.TaxDeductions[1];
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    r.SetSklZdrowAktMies(500_zl);
    this->Set(r, 19, 10000_zl); // tax 1,369.92
    ASSERT_EQ(this->At(r, L.Tax), 1369.92_zl);
    EXPECT_EQ(this->At(r, L.Zdrow), 500_zl);
    EXPECT_EQ(this->At(r, L.AfterDeductions), 869.92_zl);

    this->Set(r, first, 1000_zl); // over the tax only with the contribution: the contribution gives way
    EXPECT_EQ(this->At(r, L.Zdrow), 369.92_zl);
    EXPECT_EQ(this->At(r, L.AfterDeductions), 0_zl);
    for (int pole : this->StatusesJ2())
        EXPECT_FALSE(this->Warns(r, pole)) << pole;

    this->Set(r, second, 500_zl); // over the tax by themselves
    EXPECT_EQ(this->At(r, L.Zdrow), 0_zl);
    EXPECT_EQ(this->At(r, L.AfterDeductions), 0_zl);
    EXPECT_EQ(this->At(r, L.ToPay), 0_zl);
    for (int pole : this->StatusesJ2()) {
        EXPECT_TRUE(this->Warns(r, pole)) << pole;
        EXPECT_EQ(this->Hint(r, pole), this->MsgJ2()) << pole;
    }
}

struct AdvanceCase {
    Currency deduction; // from the tax of 1,369.92
    Currency earlier;   // advances due for the earlier months
    Currency whole;     // edition 15
    Currency tenth;     // editions 14 and 13
};

TYPED_TEST(Pit5RecalcTest, TheAdvanceOfTheMonthAfterTheEarlierMonths) {
    const auto& L = TypeParam::Layout;
    const AdvanceCase cases[] = {
        {135.43_zl, 0_zl, 1234_zl, 1234.50_zl},  // 1,234.49
        {135.42_zl, 0_zl, 1235_zl, 1234.50_zl},  // 1,234.50
        {135.48_zl, 0_zl, 1234_zl, 1234.40_zl},  // 1,234.44
        {135.46_zl, 0_zl, 1234_zl, 1234.50_zl},  // 1,234.46
        {135.36_zl, 1000_zl, 235_zl, 234.60_zl}, // 1,234.56 less 1,000
        {135.38_zl, 1000_zl, 235_zl, 234.50_zl}, // 1,234.54 less 1,000
        {0_zl, 2000_zl, 0_zl, 0_zl},             // more paid than due: nothing, not below 0
    };
    for (const AdvanceCase& c : cases) {
        TypeParam r = this->template Record<TypeParam>(2006, 1);
        r.Slot(L.Earlier) = c.earlier; // carried by the load
        this->Set(r, 19, 10000_zl);
        this->Set(r, L.TaxDeductions[0], c.deduction);
        const Currency advance = this->Edition15 ? c.whole : c.tenth;
        EXPECT_EQ(this->At(r, L.Advance), advance) << c.deduction.ToString();
        EXPECT_EQ(this->At(r, L.SinceJanuary), c.earlier + advance) << c.deduction.ToString();
    }
}

TYPED_TEST(Pit5RecalcTest, ALimitationAboveTheAdvanceWarnsWithTheAdvance) {
    const auto& L = TypeParam::Layout;
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    this->Set(r, 19, 10000_zl);
    this->Set(r, L.TaxDeductions[0], 369.92_zl);
    ASSERT_EQ(this->At(r, L.Advance), 1000_zl);
    this->Set(r, L.LumpSum, 250_zl);
    this->Set(r, L.LimitHere, 400_zl);
    EXPECT_EQ(this->At(r, L.AfterLimit), 600_zl);
    EXPECT_EQ(this->At(r, L.ToPay), 850_zl);
    EXPECT_FALSE(this->Warns(r, L.LimitHere));

    this->Set(r, L.LimitHere, 1500_zl);
    EXPECT_EQ(this->At(r, L.AfterLimit), 0_zl);
    EXPECT_EQ(this->At(r, L.ToPay), 250_zl);
    EXPECT_TRUE(this->Warns(r, L.LimitHere));
    EXPECT_EQ(this->Hint(r, L.LimitHere), QStringLiteral("Kwota nie może przekroczyć\r1\u00a0000,00 zł"));
}

TYPED_TEST(Pit5RecalcTest, SourcesSinceJanuaryAndTheBusinessRowAgainstPartsKAndL) {
    const auto& L = TypeParam::Layout;
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    const int rental = L.Sources(); // the second row of part M
    r.PrzychPopMies[1] = 900_zl;
    r.KosztPopMies[1] = 100_zl;
    r.PrzychPopMies[rental] = 300_zl;
    r.SetPrzychAktMies(1, 100.0005_zl);
    r.SetKosztAktMies(1, -20_zl); // a correction of the month's costs
    r.SetKosztAktMies(rental, 500_zl);
    this->Set(r, L.L(1) + 10, 5000_zl);
    this->Set(r, L.L(1) + 11, 7000_zl);

    const int k1 = L.K(1) + 5, m2 = L.M(2) + 3, l1 = L.L(1) + 10;
    EXPECT_EQ(this->At(r, k1), 1000.0005_zl);
    EXPECT_EQ(this->At(r, k1 + 1), 80_zl);
    EXPECT_EQ(this->At(r, k1 + 2), 920.0005_zl);
    EXPECT_EQ(this->At(r, m2), 300_zl);
    EXPECT_EQ(this->At(r, m2 + 1), 500_zl);
    EXPECT_EQ(this->At(r, m2 + 3), 200_zl); // strata
    EXPECT_EQ(this->At(r, l1 + 2), 0_zl);
    EXPECT_EQ(this->At(r, l1 + 3), 2000_zl);
    EXPECT_EQ(r.SumPrzychod(), 6000.0005_zl);
    EXPECT_EQ(r.SumKoszt(), 7080_zl);
    EXPECT_EQ(r.SumPrzychodNajem(), 300_zl);
    EXPECT_EQ(r.SumKosztNajem(), 500_zl);

    // Income within 0.001 zł of parts K and L passes; costs must match exactly.
    this->Set(r, 19, 6000_zl);
    this->Set(r, 20, 7080.0005_zl);
    EXPECT_FALSE(this->Warns(r, 19));
    EXPECT_TRUE(this->Warns(r, 20));
    EXPECT_EQ(this->Hint(r, 20), QStringLiteral("Kwota jest różna od sumy\rkosztów z części K. i L."));
    this->Set(r, 19, 5999.999_zl);
    EXPECT_TRUE(this->Warns(r, 19));
    EXPECT_EQ(this->Hint(r, 19), QStringLiteral("Kwota jest różna od sumy\rprzychodów z części K. i L."));
    this->Set(r, 20, 7080_zl);
    EXPECT_FALSE(this->Warns(r, 20));
    // Part M is not compared with the rental row.
    EXPECT_FALSE(this->Warns(r, 23));
    EXPECT_FALSE(this->Warns(r, 24));
}

} // namespace

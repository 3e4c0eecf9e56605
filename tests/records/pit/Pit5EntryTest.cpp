// Entering amounts into the PIT-5 records: SetValue's rules per edition (cut to whole
// zloty, shares from 0 to 100 without recomputing, negatives refused), the wording of the
// warnings for positions a record does not hold, the current-month setters, the box groups
// of part L and the print rules the overprint and report pages rely on.

#include "Pit5Testing.h"

using namespace currency_literals;

namespace {

struct EntryCase {
    unsigned pole;
    Currency entered;
    Currency held; // afterwards
    bool recalcs;
};

// Runs each case on a record whose business income (19) was put in without recomputing, so
// that the dochód of 21 shows whether the entry recomputed.
template <class R> void ExpectEntries(std::initializer_list<EntryCase> cases) {
    for (const EntryCase& c : cases) {
        R r;
        r.Rok = 2006;
        r.Mies = 1;
        if (c.pole != 19)
            r.Slot(19) = 100_zl;
        r.SetValue(c.pole, c.entered);
        EXPECT_EQ(r.GetValue(c.pole), c.held) << c.pole << " " << c.entered.ToString();
        EXPECT_EQ(r.GetValue(21) != 0_zl, c.recalcs) << c.pole << " " << c.entered.ToString();
    }
}

class Pit5EntryTest : public Pit5Test {};

TEST_F(Pit5EntryTest, Edition15CutsTheAdvancesAndTheLimitationToWholeZloty) {
    ExpectEntries<TPit5_15>({
        {19, 1234.567_zl, 1234.567_zl, true},
        {19, -1_zl, 0_zl, false}, // negatives refused
        {35, 0_zl, 0_zl, false},  // unchanged
        {52, 1234.99_zl, 1234_zl, true},
        {57, 1234.99_zl, 1234_zl, true},
        {59, 0.99_zl, 0_zl, true}, // cut to what is held already, recomputed all the same
        {63, 10.5_zl, 10_zl, true},
        {68, 50_zl, 50_zl, false}, // a share recomputes nothing
        {68, 100.01_zl, 0_zl, false},
        {68, -1_zl, 0_zl, false},
        {141, 100_zl, 100_zl, false},
        {131, 5_zl, 5_zl, true},
    });
}

TEST_F(Pit5EntryTest, Edition14TakesTheLimitationAsEnteredAndTheContributionsOnlyUntilRecomputed) {
    ExpectEntries<TPit5_14>({
        {57, 1234.99_zl, 1234.99_zl, true},
        {63, 10.5_zl, 10.5_zl, true},
        {34, 500_zl, 0_zl, true}, // accepted, then computed again from the contributions
        {46, 500_zl, 0_zl, true},
        {77, 100_zl, 100_zl, false},
    });
    TPit5_14 r;
    r.SetValue(52, 100_zl);
    EXPECT_EQ(Shown().LastText(), QStringLiteral("Procedura: SetPole - pole: 52 nieokreślone."));
    EXPECT_EQ(r.GetValue(52), 0_zl);
}

TEST_F(Pit5EntryTest, Edition13TakesEveryAmountAsEnteredAndRecomputesOnlyAfterLoading) {
    ExpectEntries<TPit5>({
        {65, 12.34_zl, 12.34_zl, true},
        {42, 99.99_zl, 99.99_zl, true},
        {70, 100_zl, 100_zl, false},
        {70, 100.0001_zl, 0_zl, false},
        {125, -0.01_zl, 0_zl, false},
    });
    TPit5 r;
    r.Rok = 2004;
    r.Mies = 1;
    r.BeginLoad();
    r.SetValue(19, 1000_zl);
    r.SetPrzychAktMies(1, 1000_zl);
    EXPECT_EQ(r.GetValue(21), 0_zl);
    EXPECT_EQ(r.GetValue(71), 0_zl);
    r.EndLoad();
    r.SetValue(20, 400_zl);
    EXPECT_EQ(r.GetValue(21), 600_zl);
    EXPECT_EQ(r.GetValue(71), 1000_zl);
}

TEST_F(Pit5EntryTest, PositionsARecordDoesNotHoldAreWarnedInItsEditionsWords) {
    TPit5_15 r15;
    TPit5 r13;
    Shown().Clear();
    r15.SetValue(21, 5_zl);
    EXPECT_EQ(r15.GetValue(999), 0_zl);
    EXPECT_FALSE(r15.PrintCheck(36));
    r13.SetValue(21, 5_zl);
    EXPECT_EQ(r13.GetValue(37), 0_zl);
    EXPECT_FALSE(r13.PrintCheck(37));
    EXPECT_EQ(Warnings(), (QStringList{QStringLiteral("Procedura: SetField - pole: 21 nieokreślone."),
                                       QStringLiteral("Procedura: GetField - pole: 999 nieokreślone."),
                                       QStringLiteral("Procedura: GetDruk - pole: 36 nieokreślone."),
                                       QStringLiteral("SetField - Brak pola: 21"),
                                       QStringLiteral("GetField - brak pola: 37"),
                                       QStringLiteral("Pit-5 Druk. Błędny numer pola 37")}));
    for (const RecordingPrompt::Shown& shown : Shown().Messages())
        EXPECT_EQ(shown.caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(r15.GetValue(21), 0_zl);
}

template <class R> class Pit5SetterTest : public Pit5EditionTest<R> {};
TYPED_TEST_SUITE(Pit5SetterTest, Pit5Editions);

TYPED_TEST(Pit5SetterTest, CurrentMonthSetters) {
    const auto& L = TypeParam::Layout;
    const int last = L.Sources();
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    r.SetPrzychAktMies(1, -150_zl); // a correction: negatives are taken
    EXPECT_EQ(r.PrzychAktMies[1], -150_zl);
    EXPECT_EQ(r.GetValue(static_cast<unsigned>(L.K(1) + 5)), -150_zl);
    r.SetKosztAktMies(last, 70_zl);
    EXPECT_EQ(r.GetValue(static_cast<unsigned>(L.M(2) + 4)), 70_zl);
    r.SetPrzychAktMies(0, 1_zl);       // no such source
    r.SetKosztAktMies(last + 1, 1_zl); // no such source
    EXPECT_EQ(r.SumKoszt() + r.SumKosztNajem(), 70_zl);

    r.SetValue(19, 10000_zl);
    r.SetSklSpolAktMies(-1_zl); // refused
    EXPECT_EQ(r.SklSpolAktMies, 0_zl);
    r.SetSklSpolAktMies(300_zl);
    EXPECT_EQ(r.GetValue(34), 300_zl);
    r.SetSklZdrowAktMies(200_zl);
    EXPECT_EQ(r.GetValue(static_cast<unsigned>(L.Zdrow)), 200_zl);
    r.SetSklZdrowAktMies(-5_zl);
    EXPECT_EQ(r.SklZdrowAktMies, 200_zl);
}

TYPED_TEST(Pit5SetterTest, TheRulesOfActivityOfPartLAreOneBoxEach) {
    const auto& L = TypeParam::Layout;
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    auto boxes = [&](int part) {
        QString set;
        for (int box = 1; box <= 3; ++box)
            set += record::Get(r, *record::Find<TypeParam>(ValueKind::Logiczne, L.L(part) + 8, box)) ==
                           RecordValue(true)
                       ? QLatin1Char('x')
                       : QLatin1Char('.');
        return set;
    };
    EXPECT_FALSE(r.HasPreferencjeL1());
    r.SetPreferencjeL1(2, true);
    EXPECT_EQ(boxes(1), QStringLiteral(".x."));
    r.SetPreferencjeL1(3, true);
    EXPECT_EQ(boxes(1), QStringLiteral("..x"));
    r.SetPreferencjeL1(1, false); // clearing a clear box changes nothing
    r.SetPreferencjeL1(4, true);  // not a box of the group
    EXPECT_EQ(boxes(1), QStringLiteral("..x"));
    EXPECT_TRUE(r.HasPreferencjeL1());
    EXPECT_TRUE(r.IsL1Used());
    EXPECT_FALSE(r.HasPreferencjeL2());
    r.SetPreferencjeL2(1, true);
    r.SetPreferencjeL1(3, false);
    EXPECT_EQ(boxes(1), QStringLiteral("..."));
    EXPECT_EQ(boxes(2), QStringLiteral("x.."));
}

TYPED_TEST(Pit5SetterTest, PrintRules) {
    const auto& L = TypeParam::Layout;
    const auto print = [](const TypeParam& r, int pole) { return r.PrintCheck(static_cast<unsigned>(pole)); };
    TypeParam r = this->template Record<TypeParam>(2006, 1);
    r.Recalc();
    for (int pole : {27, 28, 29, 30, 33, L.Dochod, L.Base, L.Tax, L.Advance, L.SinceJanuary, L.ToPay})
        EXPECT_TRUE(print(r, pole)) << pole;
    for (int pole : {19, 20, 21, 23, 24, 31, 34, L.Zdrow, L.LimitHere, L.LumpSum, L.K(1) + 4, L.L(2) + 9})
        EXPECT_FALSE(print(r, pole)) << pole;
    const int count = L.M(2) + 7; // the first count of part N
    EXPECT_FALSE(print(r, count));

    // The business row prints with rows 1 and 2 of part K or with part L; the rental row with part M.
    if (L.KRows > 2) {
        record::Set(r, *record::Find<TypeParam>(ValueKind::Tekst, L.K(3) + 2),
                    RecordValue(QStringLiteral("Firma")));
        EXPECT_TRUE(r.IsKUsed(3));
        EXPECT_FALSE(print(r, 19));
    }
    record::Set(r, *record::Find<TypeParam>(ValueKind::Tekst, L.K(2) + 2),
                RecordValue(QStringLiteral("Firma")));
    EXPECT_TRUE(print(r, 19));
    EXPECT_TRUE(print(r, 20));
    EXPECT_TRUE(print(r, L.K(2) + 4)); // share, income and costs of a used row
    EXPECT_TRUE(print(r, L.K(2) + 6));
    EXPECT_FALSE(print(r, L.K(2) + 7)); // its dochód only when not zero
    EXPECT_FALSE(print(r, L.K(1) + 5));
    EXPECT_FALSE(print(r, 23));
    record::Set(r, *record::Find<TypeParam>(ValueKind::Tekst, L.M(2) + 1),
                RecordValue(QStringLiteral(" x ")));
    EXPECT_TRUE(print(r, 24));
    EXPECT_TRUE(print(r, L.M(2) + 2));

    // A loss alone: the total dochód is not printed, the strata is.
    r.SetValue(19, 0_zl);
    r.SetValue(20, 500_zl);
    EXPECT_FALSE(print(r, 29));
    EXPECT_TRUE(print(r, 30));
    EXPECT_TRUE(print(r, 22));
    // The limitation prints as a group.
    r.SetValue(static_cast<unsigned>(L.LimitHere), 10_zl);
    EXPECT_TRUE(print(r, L.LimitHere - 2));
    record::Set(r, *record::Find<TypeParam>(ValueKind::Liczba, count), RecordValue(1));
    EXPECT_TRUE(print(r, count));
}

// Edition 13 also prints the dochód and strata of a row of part C while the row's income and
// costs are empty and the row is printed by its parts; editions 14 and 15 only when not zero.
TEST_F(Pit5EntryTest, Edition13PrintsAnEmptyRowOfPartCWithItsParts) {
    TPit5 r13 = Record<TPit5>(2004, 1);
    TPit5_15 r15 = Record<TPit5_15>(2006, 1);
    r13.P68 = QStringLiteral("Firma");
    r15.P66 = QStringLiteral("Firma");
    r13.P116 = QStringLiteral("Dom");
    r15.P132 = QStringLiteral("Dom");
    for (unsigned pole : {21u, 22u, 25u, 26u}) {
        EXPECT_TRUE(r13.PrintCheck(pole)) << pole;
        EXPECT_FALSE(r15.PrintCheck(pole)) << pole;
    }
    r13.SetValue(19, 1000_zl);
    r13.SetValue(20, 1500_zl);
    EXPECT_FALSE(r13.PrintCheck(21)); // a loss: no dochód
    EXPECT_TRUE(r13.PrintCheck(22));
}

} // namespace

// The accessors by position of every VAT-7 edition: amounts cut to whole zloty, the
// warnings for positions an edition does not hold, in each edition's wording, and the
// print rules.

#include "Vat7Testing.h"

#include <functional>

using namespace currency_literals;

namespace {

// Each edition of the 2006 design, and edition 8.
template <class R> class Vat7Positions : public RecordTest {};
TYPED_TEST_SUITE(Vat7Positions, Vat7Editions);
class Vat7Edition8Positions : public RecordTest {};

struct Cut {
    Currency entered;
    Currency held;
};
// The negative rows separate cutting towards zero from rounding down: -5.5 becomes -5, not -6, and
// -0.5 becomes 0, not -1.
const Cut Cuts[] = {
    {99.99_zl, 99_zl}, {-5.5_zl, -5_zl}, {0.99_zl, 0_zl}, {-0.5_zl, 0_zl}, {1200_zl, 1200_zl}};

TYPED_TEST(Vat7Positions, EnteredAmountsAreCutTowardsZeroAndRecomputeAtOnce) {
    for (const Cut& c : Cuts) {
        TypeParam r;
        r.SetValue(20, c.entered);
        EXPECT_EQ(r.GetValue(20), c.held);
        // Slot gives the amount as held, so this shows the fraction is dropped on entry and not
        // merely hidden by GetValue, which cuts as well.
        EXPECT_EQ(r.Slot(20), c.held);
        EXPECT_EQ(r.GetValue(40), c.held); // recomputed: this design never defers it
    }
    EXPECT_TRUE(Warnings().Messages().empty());
}

TEST_F(Vat7Edition8Positions, EnteredAmountsAreCutTowardsZeroAndRecomputeAtOnce) {
    for (const Cut& c : Cuts) {
        TVat7 r8;
        r8.SetValue(23, c.entered);
        EXPECT_EQ(r8.Slot(23), c.held);
        EXPECT_EQ(r8.GetValue(38), c.held);
    }
    EXPECT_TRUE(Warnings().Messages().empty());
}

TYPED_TEST(Vat7Positions, GetValueCutsAnAmountHeldWithAFraction) {
    TypeParam r;
    // Writing through Slot bypasses SetValue and its cut, the way to get a fraction into the
    // record. GetValue must then cut it on reading, again towards zero.
    r.Slot(42) = 10.99_zl;
    EXPECT_EQ(r.GetValue(42), 10_zl);
    r.Slot(42) = -10.99_zl;
    EXPECT_EQ(r.GetValue(42), -10_zl);
}

TEST_F(Vat7Edition8Positions, DefersTheTotalsWhileLoading) {
    TVat7 r;
    r.BeginLoad();
    r.SetValue(23, 100_zl);
    EXPECT_EQ(r.GetValue(23), 100_zl);
    EXPECT_EQ(r.GetValue(38), 0_zl);
    r.EndLoad();
    EXPECT_EQ(r.GetValue(38), 0_zl); // EndLoad recomputes nothing
    // The first entry after loading recomputes from everything held, so the total takes in the
    // deferred amount too: 100 + 1 = 101.
    r.SetValue(25, 1_zl);
    EXPECT_EQ(r.GetValue(38), 101_zl);
}

enum class Op { Get, Set, Print };

// Runs one operation on a fresh record and returns the text of the single warning it gave. The
// list is cleared first so that messages from earlier cases are not counted.
template <class R> QString WarningOf(Op op, unsigned n) {
    R r;
    Warnings().Clear();
    switch (op) {
    case Op::Get:
        EXPECT_EQ(r.GetValue(n), 0_zl);
        break;
    case Op::Set:
        r.SetValue(n, 1_zl);
        // A refused entry must leave no trace, neither in its own position nor in a total.
        for (int pole = 20; pole <= 58; ++pole)
            EXPECT_EQ(r.Slot(pole), 0_zl) << n;
        break;
    case Op::Print:
        EXPECT_FALSE(r.PrintCheck(n));
        break;
    }
    const auto& shown = Warnings().Messages();
    // Returning here avoids reading the first message of an empty list, and the count then appears
    // in the caller's failed comparison.
    if (shown.size() != 1)
        return QStringLiteral("%1 messages").arg(shown.size());
    EXPECT_EQ(shown[0].caption, QStringLiteral("Uwaga"));
    return shown[0].text;
}

struct Unknown {
    Op op;
    unsigned n;
    const char* text;
};

TYPED_TEST(Vat7Positions, UnknownPositionsWarnInTheDesignsWords) {
    // Positions 40 and 59 exist and can be read, but they are computed, so setting them gets the
    // same warning as a number outside the form. 19 and 60 lie just beyond the ends of the range
    // 20 to 59.
    const Unknown cases[] = {
        {Op::Get, 999, "Procedura: GetField - pole: 999 nieokreślone."},
        {Op::Get, 19, "Procedura: GetField - pole: 19 nieokreślone."},
        {Op::Set, 40, "Procedura: SetField - pole: 40 nieokreślone."},
        {Op::Set, 59, "Procedura: SetField - pole: 59 nieokreślone."},
        {Op::Set, 60, "Procedura: SetField - pole: 60 nieokreślone."},
        {Op::Print, 999, "Procedura: GetDruk - pole: 999 nieokreślone."},
        {Op::Print, 60, "Procedura: GetDruk - pole: 60 nieokreślone."},
    };
    for (const Unknown& c : cases)
        EXPECT_EQ(WarningOf<TypeParam>(c.op, c.n), QString::fromUtf8(c.text)) << c.n;
}

TEST_F(Vat7Edition8Positions, UnknownPositionsWarnInItsWords) {
    // In this edition 56 is a group of boxes, not an amount, so all three accessors refuse it. 38
    // and 55 are computed and refuse only entry.
    const Unknown cases[] = {
        {Op::Get, 56, "GetField - brak pola: 56"},
        {Op::Get, 59, "GetField - brak pola: 59"},
        {Op::Set, 56, "SetField Brak pola: 56"},
        {Op::Set, 38, "SetField Brak pola: 38"},
        {Op::Set, 55, "SetField Brak pola: 55"},
        {Op::Print, 56, "Vat-7 Druk. Błędny numer pola 56"},
        {Op::Print, 19, "Vat-7 Druk. Błędny numer pola 19"},
    };
    for (const Unknown& c : cases)
        EXPECT_EQ(WarningOf<TVat7>(c.op, c.n), QString::fromUtf8(c.text)) << c.n;
}

struct Printed {
    Entries entered;
    unsigned n;
    bool printed;
};

// Each case starts from an empty record, so only its own entries can make a position print. The
// check after the loop also confirms that the positions asked about are all known to the edition.
template <class R> void ExpectPrinted(std::initializer_list<Printed> cases) {
    for (const Printed& c : cases) {
        R r;
        Enter(r, c.entered);
        EXPECT_EQ(r.PrintCheck(c.n), c.printed) << c.n;
    }
    EXPECT_TRUE(Warnings().Messages().empty());
}

TYPED_TEST(Vat7Positions, PrintRules) {
    // For a pair, one amount is enough to print both: 100 in 24 prints 25 even though it is zero.
    // 47 does not bring in 45, because 45 pairs with 44.
    ExpectPrinted<TypeParam>({
        // Totals, always; an empty entered amount, not.
        {{}, 40, true},
        {{}, 41, true},
        {{}, 50, true},
        {{}, 53, true},
        {{}, 55, true},
        {{}, 59, true},
        {{}, 20, false},
        {{}, 42, false},
        {{{23, 1_zl}}, 23, true},
        {{{23, 1_zl}}, 22, false}, // 23 is part of 22, not its pair
        // Base and tax of a row go together.
        {{{24, 100_zl}}, 25, true},
        {{{24, 100_zl}}, 24, true},
        {{{35, -1_zl}}, 34, true},
        {{{45, 1_zl}}, 44, true},
        {{{47, 1_zl}}, 45, false},
        {{{56, 1_zl}}, 56, true},
    });
}

TEST_F(Vat7Edition8Positions, PrintRules) {
    // The pairs here are 22 with 23 and 41 with 42, while 28 does not bring in 29. An amount in 54
    // does not even print itself; only 53 decides.
    ExpectPrinted<TVat7>({
        {{}, 38, true},
        {{}, 39, true}, // entered, printed even when empty
        {{}, 47, true},
        {{}, 48, true},
        {{}, 49, true},
        {{}, 50, true},
        {{}, 52, true},
        {{}, 55, true},
        {{}, 57, false},
        {{{57, 1_zl}}, 57, true},
        {{{22, 1_zl}}, 23, true},
        {{{42, 1_zl}}, 41, true},
        {{{28, 1_zl}}, 29, false},
        // 54 is printed exactly when 53 is.
        {{}, 54, false},
        {{{53, 1_zl}}, 54, true},
        {{{54, 5_zl}}, 54, false},
    });
}

TYPED_TEST(Vat7Positions, BoxGroups) {
    TypeParam r9;
    // The two boxes exclude each other, so choosing the second clears the first. Clearing the
    // chosen box, as done next with the other group, leaves both empty and does not switch to its
    // neighbour.
    r9.SetWniosekZwrot(1, true);
    r9.SetWniosekZwrot(2, true);
    EXPECT_FALSE(r9.P64_1);
    EXPECT_TRUE(r9.P64_2);
    r9.SetWniosekPrzyspieszenie(1, true);
    r9.SetWniosekPrzyspieszenie(1, false);
    EXPECT_FALSE(r9.P65_1);
    EXPECT_FALSE(r9.P65_2);
    r9.SetCel(2, true);
    r9.SetCel(3, true); // not a box of position 7
    EXPECT_TRUE(r9.P7_2);
    EXPECT_FALSE(r9.P7_1);
}

TEST_F(Vat7Edition8Positions, BoxGroups) {
    TVat7 r8;
    // The claims tested as P64 and P65 in the 2006 design are held in P59 and P60 here.
    r8.SetWniosekZwrot(1, true);
    r8.SetWniosekPrzyspieszenie(2, true);
    EXPECT_TRUE(r8.P59_1);
    EXPECT_TRUE(r8.P60_2);
    r8.SetCzynnosci(1, true);
    r8.SetCzynnosci(5, true); // independent boxes
    r8.SetCzynnosci(6, true); // no such box
    EXPECT_TRUE(r8.P56_1);
    EXPECT_TRUE(r8.P56_5);
    EXPECT_FALSE(r8.P56_2 || r8.P56_3 || r8.P56_4);
    // Clearing one activity box must leave the others as they were, unlike the paired boxes where
    // a choice affects its neighbour.
    r8.SetCzynnosci(1, false);
    EXPECT_FALSE(r8.P56_1);
    EXPECT_TRUE(r8.P56_5);
}

} // namespace

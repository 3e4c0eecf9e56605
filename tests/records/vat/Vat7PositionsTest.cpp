// The accessors by position of both VAT-7 editions: amounts cut to whole zloty, the
// warnings for positions an edition does not hold, in each edition's wording, and the
// print rules.

#include "Vat7Testing.h"

#include <functional>

using namespace currency_literals;

namespace {

class Vat7Positions : public RecordTest {};

TEST_F(Vat7Positions, EnteredAmountsAreCutTowardsZeroAndRecomputeAtOnce) {
    struct Case {
        Currency entered;
        Currency held;
    };
    const Case cases[] = {
        {99.99_zl, 99_zl}, {-5.5_zl, -5_zl}, {0.99_zl, 0_zl}, {-0.5_zl, 0_zl}, {1200_zl, 1200_zl}};
    for (const Case& c : cases) {
        TVat7_9 r9;
        r9.SetValue(20, c.entered);
        EXPECT_EQ(r9.GetValue(20), c.held);
        EXPECT_EQ(r9.Slot(20), c.held);
        EXPECT_EQ(r9.GetValue(40), c.held); // recomputed: edition 9 never defers it
        TVat7 r8;
        r8.SetValue(23, c.entered);
        EXPECT_EQ(r8.Slot(23), c.held);
        EXPECT_EQ(r8.GetValue(38), c.held);
    }
    EXPECT_TRUE(Shown().Messages().empty());
}

TEST_F(Vat7Positions, GetValueCutsAnAmountHeldWithAFraction) {
    TVat7_9 r;
    r.Slot(42) = 10.99_zl;
    EXPECT_EQ(r.GetValue(42), 10_zl);
    r.Slot(42) = -10.99_zl;
    EXPECT_EQ(r.GetValue(42), -10_zl);
}

TEST_F(Vat7Positions, Edition8DefersTheTotalsWhileLoading) {
    TVat7 r;
    r.BeginLoad();
    r.SetValue(23, 100_zl);
    EXPECT_EQ(r.GetValue(23), 100_zl);
    EXPECT_EQ(r.GetValue(38), 0_zl);
    r.EndLoad();
    EXPECT_EQ(r.GetValue(38), 0_zl); // EndLoad recomputes nothing
    r.SetValue(25, 1_zl);
    EXPECT_EQ(r.GetValue(38), 101_zl);
}

enum class Op { Get, Set, Print };

template <class R> QString WarningOf(Op op, unsigned n) {
    R r;
    Warnings().Clear();
    switch (op) {
    case Op::Get:
        EXPECT_EQ(r.GetValue(n), 0_zl);
        break;
    case Op::Set:
        r.SetValue(n, 1_zl);
        for (int pole = 20; pole <= 58; ++pole)
            EXPECT_EQ(r.Slot(pole), 0_zl) << n;
        break;
    case Op::Print:
        EXPECT_FALSE(r.PrintCheck(n));
        break;
    }
    const auto& shown = Warnings().Messages();
    if (shown.size() != 1)
        return QStringLiteral("%1 messages").arg(shown.size());
    EXPECT_EQ(shown[0].caption, QStringLiteral("Uwaga"));
    return shown[0].text;
}

TEST_F(Vat7Positions, UnknownPositionsWarnInEachEditionsWords) {
    struct Case {
        int edition;
        Op op;
        unsigned n;
        const char* text;
    };
    const Case cases[] = {
        {9, Op::Get, 999, "Procedura: GetField - pole: 999 nieokreślone."},
        {9, Op::Get, 19, "Procedura: GetField - pole: 19 nieokreślone."},
        {9, Op::Set, 40, "Procedura: SetField - pole: 40 nieokreślone."},
        {9, Op::Set, 59, "Procedura: SetField - pole: 59 nieokreślone."},
        {9, Op::Set, 60, "Procedura: SetField - pole: 60 nieokreślone."},
        {9, Op::Print, 999, "Procedura: GetDruk - pole: 999 nieokreślone."},
        {9, Op::Print, 60, "Procedura: GetDruk - pole: 60 nieokreślone."},
        {8, Op::Get, 56, "GetField - brak pola: 56"},
        {8, Op::Get, 59, "GetField - brak pola: 59"},
        {8, Op::Set, 56, "SetField Brak pola: 56"},
        {8, Op::Set, 38, "SetField Brak pola: 38"},
        {8, Op::Set, 55, "SetField Brak pola: 55"},
        {8, Op::Print, 56, "Vat-7 Druk. Błędny numer pola 56"},
        {8, Op::Print, 19, "Vat-7 Druk. Błędny numer pola 19"},
    };
    for (const Case& c : cases) {
        const QString shown = c.edition == 9 ? WarningOf<TVat7_9>(c.op, c.n) : WarningOf<TVat7>(c.op, c.n);
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.edition << " " << c.n;
    }
}

TEST_F(Vat7Positions, PrintRules) {
    struct Case {
        int edition;
        Entries entered;
        unsigned n;
        bool printed;
    };
    const Case cases[] = {
        // Totals, always; an empty entered amount, not.
        {9, {}, 40, true},
        {9, {}, 41, true},
        {9, {}, 50, true},
        {9, {}, 53, true},
        {9, {}, 55, true},
        {9, {}, 59, true},
        {9, {}, 20, false},
        {9, {}, 42, false},
        {9, {{23, 1_zl}}, 23, true},
        {9, {{23, 1_zl}}, 22, false}, // 23 is part of 22, not its pair
        // Base and tax of a row go together.
        {9, {{24, 100_zl}}, 25, true},
        {9, {{24, 100_zl}}, 24, true},
        {9, {{35, -1_zl}}, 34, true},
        {9, {{45, 1_zl}}, 44, true},
        {9, {{47, 1_zl}}, 45, false},
        {9, {{56, 1_zl}}, 56, true},
        {8, {}, 38, true},
        {8, {}, 39, true}, // entered, printed even when empty
        {8, {}, 47, true},
        {8, {}, 48, true},
        {8, {}, 49, true},
        {8, {}, 50, true},
        {8, {}, 52, true},
        {8, {}, 55, true},
        {8, {}, 57, false},
        {8, {{57, 1_zl}}, 57, true},
        {8, {{22, 1_zl}}, 23, true},
        {8, {{42, 1_zl}}, 41, true},
        {8, {{28, 1_zl}}, 29, false},
        // 54 is printed exactly when 53 is.
        {8, {}, 54, false},
        {8, {{53, 1_zl}}, 54, true},
        {8, {{54, 5_zl}}, 54, false},
    };
    for (const Case& c : cases) {
        bool printed = false;
        if (c.edition == 9) {
            TVat7_9 r;
            Enter(r, c.entered);
            printed = r.PrintCheck(c.n);
        } else {
            TVat7 r;
            Enter(r, c.entered);
            printed = r.PrintCheck(c.n);
        }
        EXPECT_EQ(printed, c.printed) << c.edition << " " << c.n;
    }
    EXPECT_TRUE(Shown().Messages().empty());
}

TEST_F(Vat7Positions, BoxGroupsOfEachEdition) {
    TVat7_9 r9;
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

    TVat7 r8;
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
    r8.SetCzynnosci(1, false);
    EXPECT_FALSE(r8.P56_1);
    EXPECT_TRUE(r8.P56_5);
}

} // namespace

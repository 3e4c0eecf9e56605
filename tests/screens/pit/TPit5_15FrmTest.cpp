// The PIT-5 entry screens of editions 15 and 14: amounts recompute their dependants when
// left, the source rows show either their income or their loss, the ">" buttons copy the
// sums of the detail parts into part C, and what edition 14 does differently.

#include "Pit5ScreenTesting.h"

using namespace currency_literals;

namespace {

class Pit5_15FrmTest : public Pit5ScreenTest<TPit5_15Frm> {};
class Pit5_14FrmTest : public Pit5ScreenTest<TPit5_14Frm> {};

TEST_F(Pit5_15FrmTest, LeavingAnAmountRecomputesItsDependants) {
    ExpectTyped({
        // Part C: income less costs, the totals, and the loss hidden while it is 0.
        {{{"F19", "1000"}, {"F20", "400"}},
         {{"F21Lbl", "600,00"},
          {"F22Lbl", "hidden"},
          {"F27Lbl", "1 000,00"},
          {"F29Lbl", "600,00"},
          {"F33Lbl", "600,00"}}},
        // A source's current month: its loss shown, its income hidden, the row of part K
        // since January computed from it.
        {{{"FPrzych1AktMies", "1000"}, {"FKoszt1AktMies", "1500"}},
         {{"FStr1AktMies", "500,00"},
          {"FDoch1AktMies", "hidden"},
          {"F69Lbl", "1 000,00"},
          {"F70Lbl", "1 500,00"},
          {"F72Lbl", "500,00"},
          {"F71Lbl", "hidden"},
          {"FPrzych1PopMies", "0,00"},
          {"FDoch1PopMies", "hidden"},
          {"FStr1PopMies", "hidden"}}},
        // A negative correction of the current month is taken; a negative position is not.
        {{{"FPrzych5AktMies", "-250,5"}, {"F19", "100"}, {"F19", "-5"}},
         {{"FPrzych5AktMies", "-250,50"}, {"FStr5AktMies", "250,50"}, {"F19", "100,00"}}},
        // A share above 100 is refused and the previous one shown; 50 is kept.
        {{{"F68", "150"}}, {{"F68", "0,00 %"}}},
        {{{"F68", "50"}, {"F77", "100,01"}}, {{"F68", "50,00 %"}, {"F77", "0,00 %"}}},
        // Whole-zloty positions drop the grosze.
        {{{"F59", "1234,56"}}, {{"F59", "1 234"}}},
        // The contributions of the current month are deducted since January.
        {{{"F19", "10000"}, {"FSklSpolAktMies", "300"}, {"FSklZdrowAktMies", "200"}},
         {{"F34Lbl", "300,00"},
          {"F46Lbl", "200,00"},
          {"FSklSpolPopMies", "0,00"},
          {"F42Lbl", "9 700,00"},
          {"F44Lbl", "9 700"}}},
    });
}

TEST_F(Pit5_15FrmTest, WarningsFollowEveryExit) {
    TPit5_15Frm& screen = Open();
    Enter(screen, QStringLiteral("F59"), QStringLiteral("1234,56"));
    EXPECT_EQ(screen.Record().GetValue(59), 1234_zl);
    EXPECT_TRUE(Red(screen, QStringLiteral("F59")));
    EXPECT_EQ(Control(screen, QStringLiteral("F59"))->toolTip(),
              QStringLiteral("Kwota nie może przekroczyć\n") +
                  FormatCurrencyText(screen.Record().GetValue(53)));
    Enter(screen, QStringLiteral("F59"), QStringLiteral("0"));
    EXPECT_FALSE(Red(screen, QStringLiteral("F59")));
    EXPECT_TRUE(Control(screen, QStringLiteral("F59"))->toolTip().isEmpty());
}

TEST_F(Pit5_15FrmTest, ArrowButtonsCopyTheSumsOfTheDetailParts) {
    TPit5_15Frm& screen = Open();
    auto press = [&](const char* name) {
        auto* button = Control<QToolButton>(screen, QLatin1String(name));
        ASSERT_NE(button, nullptr);
        button->click();
    };
    // With parts K and L empty, 19 and 20 become 0.
    Enter(screen, QStringLiteral("F19"), QStringLiteral("500"));
    press("PrzeliczBtn");
    EXPECT_EQ(Showing(screen, QStringLiteral("F19")), "0,00");

    // Income 19 that differs from parts K and L is warned until the button copies the sums.
    Enter(screen, QStringLiteral("FPrzych1AktMies"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("FKoszt1AktMies"), QStringLiteral("300"));
    Enter(screen, QStringLiteral("F110"), QStringLiteral("200"));
    Enter(screen, QStringLiteral("F19"), QStringLiteral("500"));
    EXPECT_TRUE(Red(screen, QStringLiteral("F19")));
    EXPECT_EQ(Control(screen, QStringLiteral("F19"))->toolTip(),
              QStringLiteral("Kwota jest różna od sumy\nprzychodów z części K. i L."));
    // Typed into 20 and not left: the button takes it first, then replaces it.
    Type(screen, QStringLiteral("F20"), QStringLiteral("999"));
    press("PrzeliczBtn");
    EXPECT_EQ(Showing(screen, QStringLiteral("F19")), "1 200,00");
    EXPECT_EQ(Showing(screen, QStringLiteral("F20")), "300,00");
    EXPECT_EQ(Showing(screen, QStringLiteral("F21Lbl")), "900,00");
    EXPECT_FALSE(Red(screen, QStringLiteral("F19")));
    EXPECT_FALSE(Red(screen, QStringLiteral("F20")));

    // A fraction of a grosz typed is taken as shown, to the grosz, and the sum the button
    // copies is that of the amounts shown, so that no warning follows the button.
    Enter(screen, QStringLiteral("FPrzych2AktMies"), QStringLiteral("0,005"));
    press("PrzeliczBtn");
    EXPECT_EQ(screen.Record().GetValue(19), 1200.01_zl);
    EXPECT_FALSE(Red(screen, QStringLiteral("F19")));

    // The rental button sums part M into 23 and 24.
    Enter(screen, QStringLiteral("FPrzych5AktMies"), QStringLiteral("800"));
    Enter(screen, QStringLiteral("FKoszt6AktMies"), QStringLiteral("100"));
    press("PrzeliczNajemBtn");
    EXPECT_EQ(Showing(screen, QStringLiteral("F23")), "800,00");
    EXPECT_EQ(Showing(screen, QStringLiteral("F24")), "100,00");
    EXPECT_EQ(Showing(screen, QStringLiteral("F25Lbl")), "700,00");
}

TEST_F(Pit5_15FrmTest, PeriodBoxesAndTakenOverRows) {
    // February takes over January's figures of each source.
    {
        TPit5_15Frm& january = Open(1);
        Enter(january, QStringLiteral("FPrzych2AktMies"), QStringLiteral("700"));
        Enter(january, QStringLiteral("FKoszt2AktMies"), QStringLiteral("200"));
        january.PostBtn()->click();
        ASSERT_EQ(january.result(), QDialog::Accepted);
    }
    TPit5_15Frm& screen = Open(2);
    EXPECT_EQ(Showing(screen, QStringLiteral("FRok")), "2   2006");
    EXPECT_EQ(screen.windowTitle(), screen.Record().Caption());
    EXPECT_EQ(Showing(screen, QStringLiteral("FPrzych2PopMies")), "700,00");
    EXPECT_EQ(Showing(screen, QStringLiteral("FDoch2PopMies")), "500,00");
    EXPECT_EQ(Showing(screen, QStringLiteral("FStr2PopMies")), "hidden");
    EXPECT_EQ(screen.Record().PrzychAktMies[2], 0_zl);
    Enter(screen, QStringLiteral("FKoszt2AktMies"), QStringLiteral("100"));
    EXPECT_EQ(Showing(screen, QStringLiteral("F79Lbl")), "300,00");
    EXPECT_EQ(Showing(screen, QStringLiteral("F80Lbl")), "400,00");

    // The rules of part L are one box per group, each group on its own.
    Click(screen, QStringLiteral("F124_1"));
    Click(screen, QStringLiteral("F108_1"));
    Click(screen, QStringLiteral("F108_2"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F108_1")));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F108_2")));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F124_1")));
    Click(screen, QStringLiteral("F108_2"));
    EXPECT_FALSE(screen.Record().P108_1 || screen.Record().P108_2 || screen.Record().P108_3);
}

TEST_F(Pit5_14FrmTest, AdvancesOfEarlierMonthsAreComputedAndAmountsShownAsMoney) {
    TPit5_14Frm& screen = Open();
    EXPECT_TRUE(screen.windowTitle().startsWith(QStringLiteral("PIT-5 (3/2005) - ")));
    EXPECT_EQ(screen.findChild<TGSkEditCalc*>(QStringLiteral("F52")), nullptr);
    EXPECT_NE(screen.findChild<QLabel*>(QStringLiteral("F52Lbl")), nullptr);
    ExpectTyped({
        {{{"F19", "1000"}, {"F20", "400"}}, {{"F19", "1 000,00 zł"}, {"F21Lbl", "600,00 zł"}}},
        // No cutting to whole zloty in this edition.
        {{{"F59", "1234,56"}}, {{"F59", "1 234,56 zł"}}},
        {{{"F68", "50"}, {"FKoszt1AktMies", "1500"}},
         {{"F68", "50,00 %"}, {"FKoszt1AktMies", "1 500,00 zł"}, {"FStr1AktMies", "1 500,00 zł"}}},
    });
}

} // namespace

namespace {

// The frames painted white: those of the positions and rows the user fills in.
template <class R> std::set<QString> WhiteFrames(const ScreenDescription<R>& description) {
    std::set<QString> names;
    description.ForEachCell([&](const CellDescription<R>& cell) {
        if (cell.White)
            names.insert(cell.FrameObjectName());
    });
    return names;
}

std::set<QString> Frames(std::initializer_list<std::pair<int, int>> ranges,
                         std::initializer_list<const char*> named) {
    std::set<QString> names;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            names.insert(QStringLiteral("b%1").arg(n));
    for (const char* name : named)
        names.insert(QLatin1String(name));
    return names;
}

TEST_F(Pit5_15FrmTest, WhiteFramesAreThoseOfThePositionsTheUserFillsIn) {
    // The counts of attached forms (146-149) are typed too, so their frames are white as well.
    std::set<QString> expected =
        Frames({{1, 1},     {5, 20},    {23, 24},   {31, 32},   {35, 41},   {43, 43},   {47, 50},
                {52, 52},   {55, 59},   {61, 61},   {63, 68},   {73, 77},   {82, 86},   {91, 95},
                {100, 107}, {109, 111}, {114, 123}, {125, 127}, {130, 134}, {139, 141}, {146, 149}},
               {"bPrzych1", "bPrzych2", "bPrzych3", "bPrzych4", "bPrzych5", "bPrzych6", "bKoszt1", "bKoszt2",
                "bKoszt3", "bKoszt4", "bKoszt5", "bKoszt6", "bSklSpolAktMies", "bSklZdrowAktMies"});
    EXPECT_EQ(WhiteFrames(TPit5_15Frm::Description()), expected);
    expected.erase(QStringLiteral("b52"));
    EXPECT_EQ(WhiteFrames(TPit5_14Frm::Description()), expected);
}

} // namespace

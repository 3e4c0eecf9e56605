// The PIT-5L entry screens edition by edition: what leaving an amount recomputes and shows,
// the warnings on edits and computed labels, the ">" that sums part H, and what editions 2
// and 1 do differently from edition 3.

#include "Pit5LScreenTesting.h"

using namespace currency_literals;

namespace {

class Pit5L_3FrmTest : public Pit5LScreenTest<TPit5L_3Frm> {};
class Pit5L_2FrmTest : public Pit5LScreenTest<TPit5L_2Frm> {};
class Pit5LFrmTest : public Pit5LScreenTest<TPit5LFrm> {};

TEST_F(Pit5L_3FrmTest, LeavingAnAmountRecomputesItsDependants) {
    ExpectTyped({
        // Part C: income less costs; the loss hidden while the record does not print it.
        {{{"F19", "1000"}, {"F20", "400"}},
         {{"F21Lbl", "600,00"}, {"F22Lbl", "hidden"}, {"F25Lbl", "600,00"}, {"F27Lbl", "600"}}},
        // A business's current month: its loss shown, its income hidden, the row since
        // January; the taken-over figures are 0 and hidden.
        {{{"FPrzych1AktMies", "1000"}, {"FKoszt1AktMies", "1500"}},
         {{"FStr1AktMies", "500,00"},
          {"FDoch1AktMies", "hidden"},
          {"F48Lbl", "1 000,00"},
          {"F49Lbl", "1 500,00"},
          {"F51Lbl", "500,00"},
          {"F50Lbl", "hidden"},
          {"FPrzych1PopMies", "hidden"},
          {"FKoszt1PopMies", "hidden"},
          {"F57Lbl", "hidden"}}},
        // A negative current month and contribution are taken.
        {{{"FPrzych2AktMies", "-250,5"}, {"FSklSpolAktMies", "-10"}},
         {{"FPrzych2AktMies", "-250,50"}, {"FStr2AktMies", "250,50"}, {"FSklSpolAktMies", "-10,00"}}},
        // A share of 100 is taken, 100,01 refused; the share recomputes nothing.
        {{{"F47", "100"}, {"F56", "100,01"}}, {{"F47", "100,00 %"}, {"F56", "0,00 %"}, {"F48Lbl", "0,00"}}},
        // 36 drops the grosze, 23 keeps them.
        {{{"F36", "1234,56"}, {"F19", "5000"}, {"F23", "1234,56"}}, {{"F36", "1 234"}, {"F23", "1 234,56"}}},
    });
}

TEST_F(Pit5L_3FrmTest, LossesAboveTheIncomeTurnBothRedUntilRecomputedAway) {
    TPit5L_3Frm& screen = Open();
    Enter(screen, QStringLiteral("F19"), QStringLiteral("100"));
    Enter(screen, QStringLiteral("F23"), QStringLiteral("200"));
    for (const char* name : {"F23", "F24Lbl"}) {
        EXPECT_TRUE(Red(screen, QLatin1String(name))) << name;
        EXPECT_EQ(Control(screen, QLatin1String(name))->toolTip(),
                  QStringLiteral("Suma kwot z części D nie może\nprzekroczyć kwoty z poz.21."));
    }
    Enter(screen, QStringLiteral("F23"), QStringLiteral("50"));
    EXPECT_FALSE(Red(screen, QStringLiteral("F23")));
    EXPECT_FALSE(Red(screen, QStringLiteral("F24Lbl")));
}

TEST_F(Pit5L_3FrmTest, ArrowSumsPartHIntoPartC) {
    TPit5L_3Frm& screen = Open();
    auto* arrow = Control<QToolButton>(screen, QStringLiteral("PrzeliczBtn"));
    EXPECT_EQ(arrow->toolTip(), QStringLiteral("Wylicz przychód i koszty\r\nz części H. deklaracji"));
    // With part H empty, 19 and 20 become 0.
    Enter(screen, QStringLiteral("F19"), QStringLiteral("300"));
    arrow->click();
    EXPECT_EQ(screen.Record().GetValue(19), Currency());
    // The typed amount differs from the sums and warns; the arrow puts the sums in.
    Enter(screen, QStringLiteral("FPrzych1AktMies"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("FKoszt3AktMies"), QStringLiteral("200,25"));
    Enter(screen, QStringLiteral("F19"), QStringLiteral("300"));
    EXPECT_TRUE(Red(screen, QStringLiteral("F19")));
    arrow->click();
    EXPECT_EQ(screen.Record().GetValue(19), 1000_zl);
    EXPECT_EQ(screen.Record().GetValue(20), 200.25_zl);
    EXPECT_FALSE(Red(screen, QStringLiteral("F19")));
    EXPECT_FALSE(Red(screen, QStringLiteral("F20")));
    EXPECT_EQ(Showing(screen, QStringLiteral("F21Lbl")), "799,75");
}

TEST_F(Pit5L_2FrmTest, CarriedAdvancesAndTheCurrencyFormat) {
    TPit5L_2Frm& screen = Open();
    EXPECT_EQ(screen.findChild<TGSkEditCalc*>(QStringLiteral("F31")), nullptr);
    EXPECT_EQ(Showing(screen, QStringLiteral("F31Lbl")), "0,00 zł");
    Enter(screen, QStringLiteral("F19"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("F36"), QStringLiteral("1234,56"));
    EXPECT_EQ(screen.Record().GetValue(36), 1234.56_zl);
    EXPECT_EQ(Showing(screen, QStringLiteral("F36")), "1 234,56 zł");
    EXPECT_EQ(Showing(screen, QStringLiteral("F21Lbl")), "1 000,00 zł");
    EXPECT_EQ(Showing(screen, QStringLiteral("F27Lbl")), "1 000,00 zł");
    EXPECT_EQ(Showing(screen, QStringLiteral("FSklSpolPopMies")), "0,00 zł");
    Enter(screen, QStringLiteral("F47"), QStringLiteral("50"));
    EXPECT_EQ(Showing(screen, QStringLiteral("F47")), "50,00 %");
}

TEST_F(Pit5LFrmTest, OlderDialogRecomputesWhenLeftAndStoresTextsWithTheFindings) {
    ExpectTyped({
        {{{"F19", "1000"}, {"F20", "400"}},
         {{"F19", "1 000,00"}, {"F21Lbl", "600,00 zł"}, {"F22Lbl", "0,00 zł"}, {"F25Lbl", "600,00 zł"}}},
        // Row 3's current month updates 66 and the income of that month at once.
        {{{"FPrzych3AktMies", "700"}},
         {{"F66Lbl", "700,00 zł"}, {"FDoch3AktMies", "700,00 zł"}, {"FStr3AktMies", "hidden"}}},
        // A share is stored and recomputes nothing.
        {{{"F65", "40"}}, {{"F65", "40,00 %"}, {"F66Lbl", "0,00 zł"}}},
    });
    TPit5LFrm& screen = Open();
    const QString before = screen.Record().P16;
    Enter(screen, QStringLiteral("FMiasto"), QStringLiteral("Tarnów"));
    Enter(screen, QStringLiteral("F63"), QStringLiteral("Hurtownia"));
    EXPECT_EQ(screen.Record().P16, before);
    EXPECT_TRUE(screen.Record().P63.isEmpty());
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.Record().P16, QStringLiteral("Tarnów"));
    EXPECT_EQ(screen.Record().P63, QStringLiteral("Hurtownia"));
    EXPECT_EQ(screen.PageControl()->tabText(screen.PageControl()->indexOf(screen.TabWeryf())),
              QStringLiteral("Weryfikacja"));
}

TEST_F(Pit5LFrmTest, AWarningOnAComputedLabelTurnsItRed) {
    TPit5LFrm& screen = Open();
    Enter(screen, QStringLiteral("F19"), QStringLiteral("100"));
    Enter(screen, QStringLiteral("F23"), QStringLiteral("200"));
    EXPECT_TRUE(Red(screen, QStringLiteral("F24Lbl")));
    EXPECT_EQ(Control(screen, QStringLiteral("F24Lbl"))->toolTip(),
              QStringLiteral("Suma kwot z części D nie może\nprzekroczyć kwoty z poz.21."));
}

} // namespace

// The PIT-5 entry screen of edition 13, the older dialog: amounts recompute when left,
// texts reach the record only when the findings are shown or the declaration saved, the
// ">" buttons sum parts K and L, and the box groups of part L.

#include "Pit5ScreenTesting.h"

using namespace currency_literals;

namespace {

class Pit5FrmTest : public Pit5ScreenTest<TPit5Frm> {};

TEST_F(Pit5FrmTest, LeavingAnAmountRecomputesItsDependants) {
    ExpectTyped({
        {{{"F19", "1000"}, {"F20", "400"}},
         {{"F19", "1 000,00"}, {"F21Lbl", "600,00 zł"}, {"F22Lbl", "0,00 zł"}, {"F29Lbl", "600,00 zł"}}},
        // The current month of row K.1: the row since January and its income at once.
        {{{"FPrzych1AktMies", "1000"}, {"FKoszt1AktMies", "250,5"}},
         {{"F71Lbl", "1 000,00 zł"},
          {"F72Lbl", "250,50 zł"},
          {"F73Lbl", "749,50 zł"},
          {"FDoch1AktMies", "749,50 zł"},
          {"FStr1AktMies", "hidden"},
          {"FDoch1PopMies", "hidden"}}},
        // Rental row M.2 is source 4; a loss shows as the loss.
        {{{"FKoszt4AktMies", "80"}}, {{"F127Lbl", "80,00 zł"}, {"FStr4AktMies", "80,00 zł"}}},
        // A share above 100 is refused, and so is a negative amount.
        {{{"F70", "150"}, {"F79", "25"}, {"F31", "-3"}},
         {{"F70", "0,00 %"}, {"F79", "25,00 %"}, {"F31", "0,00"}}},
    });
}

TEST_F(Pit5FrmTest, TextsReachTheRecordOnlyWithTheFindingsOrTheSave) {
    TPit5Frm& screen = Open();
    const QString before = screen.Record().P16;
    Enter(screen, QStringLiteral("FMiasto"), QStringLiteral("Tarnów"));
    Enter(screen, QStringLiteral("F68"), QStringLiteral("Hurtownia"));
    Enter(screen, QStringLiteral("F130"), QStringLiteral("2"));
    EXPECT_EQ(screen.Record().P16, before);
    EXPECT_TRUE(screen.Record().P68.isEmpty());
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.Record().P16, QStringLiteral("Tarnów"));
    EXPECT_EQ(screen.Record().P68, QStringLiteral("Hurtownia"));
    EXPECT_EQ(screen.Record().P130, 2);
    EXPECT_EQ(screen.PageControl()->tabText(screen.PageControl()->indexOf(screen.TabWeryf())),
              QStringLiteral("Weryfikacja"));
}

TEST_F(Pit5FrmTest, WarningsShowOnTheEditsOfTheirPositions) {
    TPit5Frm& screen = Open();
    Enter(screen, QStringLiteral("F19"), QStringLiteral("100"));
    Enter(screen, QStringLiteral("F32"), QStringLiteral("200"));
    for (const char* name : {"F31", "F32"}) {
        EXPECT_TRUE(Red(screen, QLatin1String(name))) << name;
        EXPECT_EQ(Control(screen, QLatin1String(name))->toolTip(),
                  QStringLiteral("Suma odliczeń z części D nie może\nprzekroczyć kwoty z poz.29."));
    }
    Enter(screen, QStringLiteral("F32"), QStringLiteral("100"));
    EXPECT_FALSE(Red(screen, QStringLiteral("F31")));
    EXPECT_FALSE(Red(screen, QStringLiteral("F32")));
}

TEST_F(Pit5FrmTest, ArrowButtonsAndBoxGroups) {
    TPit5Frm& screen = Open();
    Enter(screen, QStringLiteral("FPrzych2AktMies"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("F94"), QStringLiteral("200"));
    Enter(screen, QStringLiteral("F111"), QStringLiteral("50"));
    Control<QToolButton>(screen, QStringLiteral("PrzeliczBtn"))->click();
    EXPECT_EQ(screen.Record().GetValue(19), 1200_zl);
    EXPECT_EQ(screen.Record().GetValue(20), 50_zl);
    EXPECT_EQ(Showing(screen, QStringLiteral("F21Lbl")), "1 150,00 zł");
    Enter(screen, QStringLiteral("FPrzych3AktMies"), QStringLiteral("600"));
    Control<QToolButton>(screen, QStringLiteral("PrzeliczNajemBtn"))->click();
    EXPECT_EQ(screen.Record().GetValue(23), 600_zl);

    Click(screen, QStringLiteral("F108_1"));
    Click(screen, QStringLiteral("F92_1"));
    Click(screen, QStringLiteral("F92_3"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F92_1")));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F92_3")));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F108_1")));
    EXPECT_TRUE(screen.Record().P92_3 && !screen.Record().P92_1 && screen.Record().P108_1);
}

} // namespace

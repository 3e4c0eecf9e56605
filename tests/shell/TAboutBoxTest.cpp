/*
 * Runs the about box modally through RunModal and, while it is open, checks its caption and bold
 * two-line product label, then clicks OK and expects the accepted result.
 */
#include "shell/TAboutBox.h"

#include "RunModal.h"

#include <QLabel>
#include <QPushButton>

TEST(TAboutBoxTest, ShowsTitleAndVersionOnTwoLines) {
    TAboutBox box;
    EXPECT_EQ(RunModal(box,
                       [&] {
                           EXPECT_EQ(box.windowTitle(), QStringLiteral("O programie..."));
                           EXPECT_EQ(box.ProductName->text(), QStringLiteral("Ewidar\nWersja 3.0 [2006 r.]"));
                           EXPECT_TRUE(box.ProductName->font().bold());
                           box.OkBtn->click();
                       }),
              QDialog::Accepted);
}

// The findings of VAT-UE's counterparty rows name a part and a row, never a position: a
// double click on one leads to the box of the row it is about, in either part.

#include "../ScreenTesting.h"
#include "screens/vat/VatScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace {

using VatUEFindingsTest = ScreenTest;

TEST_F(VatUEFindingsTest, ARowsFindingLeadsToItsBox) {
    TVatUEFrm& screen = Opened(std::make_unique<TVatUEFrm>(), AddCompany(), 2006, 2);
    Enter(screen, QStringLiteral("F26"), QStringLiteral("999")); // part C row 1: a number alone
    Enter(screen, QStringLiteral("F79"), QStringLiteral("5"));   // part D row 2: an amount alone
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    QPlainTextEdit* memo = screen.EdWeryf();
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    struct Case {
        const char* line;
        const char* control;
    };
    for (const Case& c : {Case{"Część C Wiersz 1 - kod kraju nie podany", "F25"},
                          Case{"Część C Wiersz 1 - kwota nie podana", "F27"},
                          Case{"Część D Wiersz 2 - kod kraju nie podany", "F77"},
                          Case{"Część D Wiersz 2 - numer identyfikacyjny VAT kontrahenta nie podany", "F78"},
                          Case{"Pozycja 6 - urząd skarbowy nie podany", "FUrzad"}}) {
        const QString line = QString::fromUtf8(c.line);
        const qsizetype row = lines.indexOf(line);
        ASSERT_GE(row, 0) << c.line << " not in " << lines.join(QLatin1Char('|')).toStdString();
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        const QTextCursor at(memo->document()->findBlockByNumber(static_cast<int>(row)));
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(at).center());
        EXPECT_EQ(QApplication::focusWidget(), Control(screen, QString::fromLatin1(c.control))) << c.line;
    }
    screen.CancelBtn()->click();
}

} // namespace

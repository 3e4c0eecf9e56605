// The message of the values cut on paper: a line for each position in the screens' words,
// in position order, each position once with the fewest characters it shows; a value cut to
// the same beginning on a report page and on the overprint is told alike.

#include "shell/CutNotice.h"

#include "overprint/RecordingCanvas.h"
#include "overprint/TPrn.h"
#include "reports/QRPit.h"

#include <gtest/gtest.h>

namespace {

TEST(CutNoticeTest, OneLineForEachPositionInPositionOrder) {
    const struct {
        const char* Name;
        std::vector<CutValue> Cuts;
        QString Text;
    } cases[] = {
        {"nothing cut", {}, QString()},
        {"one", {{19, 49, 82}}, QStringLiteral("Pozycja 19 - tekst skrócony do 49 znaków")},
        {"one character", {{7, 1, 3}}, QStringLiteral("Pozycja 7 - tekst skrócony do 1 znaku")},
        {"by position, a position cut twice once",
         {{39, 170, 240}, {4, 0, 12}, {39, 120, 240}},
         QStringLiteral("Pozycja 4 - tekst skrócony do 0 znaków\nPozycja 39 - tekst skrócony do 120 znaków")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutNoticeText(c.Cuts), c.Text) << c.Name;
}

// A report page's canvas of fixed metrics at 254 dpi (10 pixels to the millimetre): a
// character as wide in pixels as its font's points, a line twice as high. The overprint's
// (RecordingCanvas) has a character 7 pixels wide at every size.
class FixedReportCanvas : public ReportCanvas {
public:
    FixedReportCanvas() : ReportCanvas(254, 254) {}
    QStringList Written;
    int TextWidth(const QString& text) override { return static_cast<int>(text.size()) * Font.Size; }
    int TextHeight(const QString&) override { return 2 * Font.Size; }
    void TextOut(int, int, const QString& text) override { Written << text; }
    void TextWrapped(int, int, int, int, const QString& text) override { Written << text; }
    void Line(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
};

TEST(CutNoticeTest, AValueCutToTheSameBeginningIsToldAlikeOnAReportPageAndOnTheOverprint) {
    const QString value = QStringLiteral("ALA MA KOTA I PSA");

    // A value box 5 mm wide keeps 36 pixels between its insets: six characters of 6 points.
    FixedReportCanvas page;
    std::vector<CutValue> onPage;
    {
        TQRTextBox box;
        box.Size = {1, 2, 5, 9};
        box.Caption = QStringLiteral("9.");
        box.Text = value;
        box.OneLine = true;
        box.Pole = 19;
        const CutValues cut;
        box.Print(page, 0, 0);
        onPage = cut.Values();
    }

    // A text with 4.5 mm of room: six characters of 0.7 mm.
    RecordingCanvas paper;
    std::vector<CutValue> onPaper;
    {
        TPrn prn(paper);
        prn.SetDpiX(254);
        prn.SetDpiY(254);
        prn.SetFont(QStringLiteral("Arial"), 11);
        const CutValues cut;
        prn.PrintText(0, 0, value, 4.5f);
        overprint::NoteCut(prn, 19);
        onPaper = cut.Values();
    }

    EXPECT_TRUE(page.Written.contains(QStringLiteral("ALA MA"))) << page.Written.join(u'|').toStdString();
    EXPECT_EQ(paper.Words(), QStringList{QStringLiteral("ALA MA")});
    // The blank between the words counts, as the screens count a text cut on pasting.
    EXPECT_EQ(onPage, (std::vector<CutValue>{{19, 6, 17}}));
    EXPECT_EQ(onPaper, onPage);
    EXPECT_EQ(CutNoticeText(onPage), QStringLiteral("Pozycja 19 - tekst skrócony do 6 znaków"));
}

} // namespace

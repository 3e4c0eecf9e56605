// The overprint of PIT-8A, PIT-11/8B and PIT-13 on a recording canvas (254 dpi: a
// millimetre is 10 pixels, a character 7 wide): job titles, the two amount formats of
// PIT-8A, the payer's name lines on one line, the NIPs, boxes, dates and lists.

#include "overprint/RecordingCanvas.h"
#include "overprint/pit/PitPayerItems.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace currency_literals;

namespace {

int Px(double mm) {
    return static_cast<int>(std::lround(mm * 10));
}

Drawn At(const QString& text, double xmm, double ymm) {
    return {Px(xmm), Px(ymm), text};
}

// An amount ending at the place given; groups of thousands are written here with plain
// blanks.
Drawn Right(QString text, double xmm, double ymm) {
    text.replace(QLatin1Char(' '), QChar(0x00A0));
    return {Px(xmm) - RecordingCanvas::CharWidth * static_cast<int>(text.size()), Px(ymm), text};
}

class Pit8ADrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
    }
    void TearDown() override {
        records_.reset();
        CanvasFixture::TearDown();
    }

    void Print(void (*page)()) {
        canvas.Texts.clear();
        canvas.Events.clear();
        page();
    }
    bool Drew(const Drawn& d) const { return std::ranges::find(canvas.Texts, d) != canvas.Texts.end(); }
    long DrawnAtY(double ymm) const {
        return std::ranges::count_if(canvas.Texts, [&](const Drawn& d) { return d.Y == Px(ymm); });
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Pit8ADrukTest, EveryPageIsOneJobTitledWithItsForm) {
    const struct {
        void (*Page)();
        const char* Title;
    } pages[] = {
        {Pit8APrintout.Pages[0], "PIT-8A - Strona 1"},    {Pit8APrintout.Pages[1], "PIT-8A - Strona 2"},
        {Pit11Printout.Pages[0], "PIT-11/8B - Strona 1"}, {Pit11Printout.Pages[1], "PIT-11/8B - Strona 2"},
        {Pit13Printout.Pages[0], "PIT-13 - Strona 1"},    {Pit13Printout.Pages[1], "PIT-13 - Strona 2"},
    };
    for (const auto& p : pages) {
        Print(p.Page);
        EXPECT_EQ(canvas.Events.filter(QStringLiteral("begin")),
                  QStringList{QStringLiteral("begin ") + p.Title});
        EXPECT_EQ(canvas.Events.count(QStringLiteral("end")), 1);
    }
}

// The bases print in whole zloty ending at X 144, the rates as typed at X 155, the taxes in
// zloty and grosze at X 198, and each amount once, though page 2 runs three passes.
TEST_F(Pit8ADrukTest, Pit8ABasesInWholeZlotyRatesAsTypedTheRestWithGrosze) {
    TPit8A& r = *CurrentPit8A;
    r.Slot(19) = 1234.56_zl;
    r.Slot(20) = 123.46_zl;
    r.Slot(28) = 19_zl;
    r.Slot(49) = 0.5_zl;
    r.Slot(51) = 200_zl;
    r.Slot(53) = 150.5_zl;
    Print(Pit8APrintout.Pages[1]);
    EXPECT_TRUE(Drew(Right("1 235", 144, 48)));
    EXPECT_TRUE(Drew(Right("123,46", 198, 48)));
    EXPECT_TRUE(Drew(Right("19", 155, 82)));
    EXPECT_TRUE(Drew(Right("0,5", 155, 150)));
    EXPECT_TRUE(Drew(Right("200,00", 198, 158.5)));
    EXPECT_TRUE(Drew(Right("150,50", 198, 175.5)));
    EXPECT_EQ(DrawnAtY(150), 3); // row 13 prints with its rate: base, rate and tax once each
    EXPECT_EQ(DrawnAtY(158.5), 1);
    EXPECT_EQ(DrawnAtY(175.5), 1);
}

// The name lines go onto the form's one line, the blank ones left out, joined by one blank.
TEST_F(Pit8ADrukTest, ThePayersNameLinesPrintOnOneLine) {
    const QStringList lines = {QStringLiteral(" Zakład Usług "), QString(),
                               QStringLiteral("Różnych sp. z o.o.")};
    const Drawn expected8A = At(QStringLiteral("ZAKŁAD USŁUG RÓŻNYCH SP. Z O.O."), 20, 143);
    const Drawn expected11 = At(expected8A.Text, 17.5, 136);
    CurrentPit8A->P8 = lines;
    CurrentPit11->P8 = lines;
    Print(Pit8APrintout.Pages[0]);
    EXPECT_TRUE(Drew(expected8A));
    Print(Pit11Printout.Pages[0]);
    EXPECT_TRUE(Drew(expected11));
    EXPECT_EQ(PayerNameLine({}), QString());
}

// The taxpayer's NIP prints only with exactly ten digits (boxes 3-3-2-2), the payer's as
// entered; a period date left empty prints nothing; box 3 of position 33 is below box 1.
TEST_F(Pit8ADrukTest, Pit11NipsDatesAndBoxes) {
    TPit11& r = *CurrentPit11;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P4 = QDate(2006, 1, 1);
    r.P33_3 = true;
    r.P19 = QStringLiteral("871-100-22-3");
    Print(Pit11Printout.Pages[0]);
    EXPECT_TRUE(Drew(At(QStringLiteral("-"), 16.5 + 3 * 69.0 / 13, 15.5)));
    EXPECT_EQ(DrawnAtY(15.5), 13);
    EXPECT_TRUE(Drew(At(QStringLiteral("0"), 50.5, 49)));
    EXPECT_EQ(DrawnAtY(49), 8); // the first day only
    EXPECT_EQ(DrawnAtY(201), 0);
    EXPECT_TRUE(Drew(At(QStringLiteral("X"), 17.5, 266.5)));

    r.P19 = QStringLiteral("871-100-22-33");
    Print(Pit11Printout.Pages[0]);
    EXPECT_TRUE(Drew(At(QStringLiteral("8"), 19.5, 201)));
    EXPECT_TRUE(Drew(At(QStringLiteral("3"), 19.5 + 53.5, 201)));
}

// A NIP that the margins and the printer's offset would put above the sheet prints at its
// top edge; one without ten digits prints nothing.
TEST_F(Pit8ADrukTest, Pit13NipRaisedToTheTopEdge) {
    canvas.Offset = QPoint(0, 50); // 5 mm unprintable: 3.5 mm - 5 mm is above the sheet
    CurrentPit13->P1 = QStringLiteral("526-000-12-46");
    Print(Pit13Printout.Pages[0]);
    EXPECT_TRUE(Drew({Px(5), 0, QStringLiteral("5")}));
    EXPECT_TRUE(Drew({Px(5 + 53.5), 0, QStringLiteral("6")}));

    CurrentPit13->P1 = QStringLiteral("526-000-12");
    Print(Pit13Printout.Pages[0]);
    EXPECT_EQ(DrawnAtY(0), 0);
}

// Two decisions print on two lines, their dates beside them.
TEST_F(Pit8ADrukTest, Pit13DecisionsPrintLineByLine) {
    CurrentPit13->P37 = QStringList{QStringLiteral("de/1/06"), QStringLiteral("de/2/06")};
    CurrentPit13->P38 = QStringList{QStringLiteral("12-05-2006"), QStringLiteral("30-06-2006")};
    Print(Pit13Printout.Pages[1]);
    const int line = RecordingCanvas::LineHeight;
    EXPECT_TRUE(Drew(At(QStringLiteral("DE/1/06"), 10, 13.5)));
    EXPECT_TRUE(Drew({Px(10), Px(13.5) + line, QStringLiteral("DE/2/06")}));
    EXPECT_TRUE(Drew(At(QStringLiteral("12-05-2006"), 101, 13.5)));
    EXPECT_TRUE(Drew({Px(101), Px(13.5) + line, QStringLiteral("30-06-2006")}));
}

} // namespace

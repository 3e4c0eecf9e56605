// The IFT-1 unit on the recording canvas at 254 dpi, where a millimetre is ten pixels: a
// row of part D prints whole or not at all, rates with two decimals and the rest in whole
// zloty; the NIP as entered, the boxes, the name lines, the case and the margins.

#include "../RecordingCanvas.h"
#include "core/Margins.h"
#include "overprint/ift/IftPrintouts.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentRecords.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int W = RecordingCanvas::CharWidth;

Drawn Right(int x, int y, QString text) {
    text.replace(QLatin1Char(' '), QChar(0x00A0));
    return {x - W * static_cast<int>(text.size()), y, text};
}

class Ift1DrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        CurrentIft1->Clear();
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

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Ift1DrukTest, Page1PrintsThePayerAndTheRecipient) {
    TIft1& r = *CurrentIft1;
    r.P1 = QStringLiteral("676-00-21-84");
    r.P3 = QDate(2007, 2, 26);
    r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Kowalska"), QStringLiteral("Zofia 12.03.1950")};
    r.P19 = QStringLiteral("Müller");
    r.P30 = QStringLiteral("Goethestraße");
    Print(Ift1Printout.Pages[0]);
    EXPECT_EQ(canvas.Events[1], QStringLiteral("begin IFT-1/IFT-1R - Strona 1"));
    // The NIP as entered, dashes included, each character 69/13 mm after the one before.
    std::vector<Drawn> expected;
    for (int i = 0; i < r.P1.size(); ++i)
        expected.push_back({145 + static_cast<int>(std::lround(i * 690.0 / 13)), 240, QString(r.P1[i])});
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), canvas.Texts.begin()));
    for (const Drawn& d :
         {Drawn{1555, 240, QStringLiteral("2")}, Drawn{1485, 1370, QStringLiteral("X")},
          Drawn{215, 1445, QStringLiteral("KOWALSKA")},
          Drawn{215, 1445 + RecordingCanvas::LineHeight, QStringLiteral("ZOFIA 12.03.1950")},
          Drawn{215, 2205, QStringLiteral("MÜLLER")}, Drawn{215, 2715, QStringLiteral("GOETHESTRAßE")}})
        EXPECT_NE(std::ranges::find(canvas.Texts, d), canvas.Texts.end()) << testing::PrintToString(d);
    EXPECT_EQ(std::ranges::count(canvas.Words(), QStringLiteral("X")), 1);
}

TEST_F(Ift1DrukTest, Page2PrintsUsedRowsWholeAndTheStatement) {
    SetMargin(QStringLiteral("IFT1"), 2, -1, 2);
    TIft1& r = *CurrentIft1;
    r.SetValue(38, Currency::FromZloty(1000)); // row D.2: taxable income
    r.SetValue(39, Currency::FromZloty(20));   // and its rate
    r.SetValue(71, Currency::FromRaw(5000));   // row D.10: a rate alone uses the row
    r.P73 = QStringLiteral("Łucja");
    r.P75 = QDate(2007, 2, 26);
    Print(Ift1Printout.Pages[1]);
    EXPECT_EQ(canvas.Events[1], QStringLiteral("begin IFT-1/IFT-1R - Strona 2"));
    const int dx = -10, dy = 20;
    // A used row prints all four boxes, an income of 0 as "0".
    const std::vector<Drawn> expected = {
        Right(1130 + dx, 580 + dy, QStringLiteral("0")),
        Right(1460 + dx, 580 + dy, QStringLiteral("1 000")),
        Right(1635 + dx, 580 + dy, QStringLiteral("20")),
        Right(1965 + dx, 580 + dy, QStringLiteral("200")),
        Right(1130 + dx, 1345 + dy, QStringLiteral("0")),
        Right(1460 + dx, 1345 + dy, QStringLiteral("0")),
        Right(1635 + dx, 1345 + dy, QStringLiteral("0,5")),
        Right(1965 + dx, 1345 + dy, QStringLiteral("0")),
        {185 + dx, 1780 + dy, QStringLiteral("ŁUCJA")},
        {505 + dx, 1920 + dy, QStringLiteral("2")},
    };
    // Only the two rows used, in position order, then the statement (the date from its first box).
    ASSERT_GE(canvas.Texts.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), canvas.Texts.begin()))
        << canvas.Words().join(u'|').toStdString();
}

} // namespace

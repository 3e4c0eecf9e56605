// VAT-UE and its sheets on the recording canvas at 254 dpi, where a millimetre is ten
// pixels: the tables against the form's own figures, the jobs, and what a page leaves out.

#include "../RecordingCanvas.h"
#include "core/Amounts.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUEWsp.h"

#include <gtest/gtest.h>

namespace {

struct Place {
    const char* Table;
    WspTable Wsp;
    int K;
    float X, Y;
};

// The places of the forms' rows as the forms give them, the first and last row of each
// grid and a few between: the grids hold their pitch to the hundredth without drifting.
TEST(VatUEWspTest, TheRowGridsHoldTheFormsPlaces) {
    for (const Place& p : {
             Place{"VatUEWsp", VatUEWsp, 25, 23.5f, 202.0f},
             Place{"VatUEWsp", VatUEWsp, 63, 169.5f, 279.46f},
             Place{"VatUEWsp", VatUEWsp, 64, 188.5f, 278.96f},
             Place{"VatUEWsp", VatUEWsp, 65, 21.0f, 16.0f},
             Place{"VatUEWsp", VatUEWsp, 72, 186.0f, 25.44f},
             Place{"VatUEWsp", VatUEWsp, 73, 21.0f, 50.0f},
             Place{"VatUEWsp", VatUEWsp, 105, 21.0f, 117.52f},
             Place{"VatUEWsp", VatUEWsp, 108, 186.0f, 118.02f},
             Place{"VatUEWsp", VatUEWsp, 110, 149.5f, 128.0f},
             Place{"VatUEAWsp", VatUEAWsp, 9, 23.5f, 105.0f},
             Place{"VatUEAWsp", VatUEAWsp, 50, 38.5f, 190.3f},
             Place{"VatUEAWsp", VatUEAWsp, 92, 187.5f, 275.6f},
             Place{"VatUEAWsp", VatUEAWsp, 93, 22.0f, 13.5f},
             Place{"VatUEAWsp", VatUEAWsp, 217, 22.0f, 274.83f},
             Place{"VatUEAWsp", VatUEAWsp, 219, 168.0f, 275.83f},
             Place{"VatUEAWsp", VatUEAWsp, 222, 148.5f, 66.0f},
         }) {
        EXPECT_EQ(p.Wsp[p.K].X, p.X) << p.Table << " record " << p.K;
        EXPECT_EQ(p.Wsp[p.K].Y, p.Y) << p.Table << " record " << p.K;
    }
    const WspTable a = VatUEAWsp, b = VatUEBWsp;
    for (int k = 1; k <= 222; ++k) {
        EXPECT_EQ(b[k].X, a[k].X) << k;
        EXPECT_EQ(b[k].Y, a[k].Y) << k;
    }
}

class VatUEDrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
    }
    void TearDown() override {
        records_.reset();
        CanvasFixture::TearDown();
    }
    bool Drawn(const QString& text) const { return canvas.Words().contains(text); }

private:
    std::unique_ptr<CurrentRecords> records_;
};

// Each page is one job of its kind's title; an empty sheet's second page still is one,
// with nothing on it.
TEST_F(VatUEDrukTest, EachPageIsAJobOfItsKind) {
    struct Case {
        void (*Page)();
        const char* Title;
        bool Empty;
    };
    for (const Case& c : {Case{VatUEPrintout.Pages[1], "VAT-UE - Strona 2", true},
                          Case{VatUEAPrintout.Pages[1], "VAT-UE/A - Strona 2", true},
                          Case{VatUEBPrintout.Pages[0], "VAT-UE/B - Strona 1", false}}) {
        canvas.Events.clear();
        canvas.Texts.clear();
        c.Page();
        EXPECT_EQ(canvas.Events, (QStringList{QStringLiteral("portrait"),
                                              QStringLiteral("begin ") + QString::fromUtf8(c.Title),
                                              QStringLiteral("font Arial 11"), QStringLiteral("end")}));
        EXPECT_EQ(canvas.Texts.empty(), c.Empty) << c.Title;
    }
}

// A used row with a zero amount prints no amount; the counts of sheets print as two
// digits only from 1 to 99; the code and number come out in capitals; every name line
// prints.
TEST_F(VatUEDrukTest, WhatTheVatUEPagesLeaveOut) {
    TVatUE& r = *CurrentVatUE;
    r.Wiersze[0] = {QStringLiteral("de"), QStringLiteral("abc123"), false};
    r.Wiersze[12] = {QStringLiteral("fr"), QStringLiteral("xy9"), false};
    r.SetValue(27 + 4 * 12, Currency::FromZloty(1234567));
    r.P8 = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
            QStringLiteral("e")};
    r.Mies = 2;
    r.P19 = 0;
    r.P20 = 100;
    VatUEPrintout.Pages[0]();
    EXPECT_TRUE(Drawn(QStringLiteral("D")) && Drawn(QStringLiteral("E")) && Drawn(QStringLiteral("ABC123")));
    for (const QString& line : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("E")})
        EXPECT_TRUE(Drawn(line)) << line.toStdString();
    EXPECT_FALSE(Drawn(QStringLiteral("0"))) << "the zero amount of row 1";
    canvas.Texts.clear();
    VatUEPrintout.Pages[1]();
    const QString amount = FormatWholeAmount(Currency::FromZloty(1234567));
    EXPECT_EQ(canvas.Words(),
              (QStringList{QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("XY9"), amount}));
    // Part D row 1 begins at the top of its grid; the amount ends at its right edge.
    EXPECT_EQ(canvas.Texts[0], (::Drawn{210, 500, QStringLiteral("F")}));
    EXPECT_EQ(canvas.Texts[3].X + RecordingCanvas::CharWidth * static_cast<int>(amount.size()), 1690);
}

// The sheet's number in its two boxes, with "0" in front of a single digit.
TEST_F(VatUEDrukTest, TheSheetNumberFillsItsTwoBoxes) {
    for (const auto& [number, digits] :
         {std::pair{1, QStringList{"0", "1"}}, std::pair{12, QStringList{"1", "2"}},
          std::pair{100, QStringList{"1", "0", "0"}}}) {
        canvas.Texts.clear();
        CurrentVatUEA->P6 = number;
        VatUEAPrintout.Pages[0]();
        QStringList drawn;
        for (const ::Drawn& d : canvas.Texts)
            if (d.Y == 390 && d.X >= 1714)
                drawn << d.Text;
        EXPECT_EQ(drawn, digits) << number;
    }
}

} // namespace

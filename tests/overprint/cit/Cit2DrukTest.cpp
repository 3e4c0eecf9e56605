// The CIT-2 unit on the recording canvas at 254 dpi, where a millimetre is ten pixels:
// which amounts print and in which format, the counts of attachments, the NIP, the dates,
// the boxes, the case and the margins of each page.

#include "../../../tools/reportshots/Cit2Sample.h"
#include "../RecordingCanvas.h"
#include "core/Amounts.h"
#include "core/Margins.h"
#include "overprint/cit/CitPrintouts.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentRecords.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int W = RecordingCanvas::CharWidth;

// An amount ending at x, y (pixels); its groups separated by non-breaking spaces.
Drawn Right(int x, int y, QString text) {
    text.replace(QLatin1Char(' '), QChar(0x00A0));
    return {x - W * static_cast<int>(text.size()), y, text};
}

class Cit2DrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        CurrentCit2->Clear();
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
    bool DrewOnLine(int y) const {
        return std::ranges::any_of(canvas.Texts, [y](const Drawn& d) { return d.Y == y; });
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Cit2DrukTest, Page1PrintsTheHeaderInCapitalsAndTheAmountsWithDecimals) {
    TCit2& r = *CurrentCit2;
    FillCit2Sample(r);
    Print(Cit2Printout.Pages[0]);
    EXPECT_EQ(canvas.Events,
              (QStringList{QStringLiteral("portrait"), QStringLiteral("begin CIT-2 - Strona 1"),
                           QStringLiteral("font Arial 11"), QStringLiteral("end")}));
    for (const Drawn& d : {
             Drawn{190, 165, QStringLiteral("6")}, // the NIP's first digit
             Drawn{410, 420, QStringLiteral("0")}, // 01.01.2006 from its first box
             Drawn{970, 420, QStringLiteral("3")}, // 31.03.2006
             Drawn{200, 850, QStringLiteral("PIERWSZY MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE")},
             Drawn{400, 940, QStringLiteral("X")},
             Drawn{200, 1190, QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE „WISŁA” SP. Z O.O.")},
             Drawn{590, 1355, QStringLiteral("MAŁOPOLSKIE")},
             Drawn{1290, 1525, QStringLiteral("KRAKÓW")},
             Right(460, 1780, QStringLiteral("1 845 120,50")),
             Right(1600, 1780, FormatAmount(r.GetValue(22))),
             Right(1980, 2540, FormatAmount(r.GetValue(30))),
         })
        EXPECT_TRUE(Drew(d)) << testing::PrintToString(d);
    // The loss column stays blank while there is income; box 2 of position 7 is not set.
    EXPECT_FALSE(Drew(Right(1980, 1780, QStringLiteral("0,00"))));
    EXPECT_EQ(std::ranges::count(canvas.Words(), QStringLiteral("X")), 1);
}

TEST_F(Cit2DrukTest, Page2PrintsTheRateTheWholeZlotyAndTheCounts) {
    SetMargin(QStringLiteral("CIT2"), 2, 3, -2);
    TCit2& r = *CurrentCit2;
    FillCit2Sample(r);
    Print(Cit2Printout.Pages[1]);
    EXPECT_EQ(canvas.Events[1], QStringLiteral("begin CIT-2 - Strona 2"));
    const int dx = 30, dy = -20;
    for (const Drawn& d : {
             Right(1950 + dx, 250 + dy, QStringLiteral("800,00")),
             Right(1950 + dx, 685 + dy, FormatWholeAmount(r.GetValue(34))),
             Right(710 + dx, 930 + dy, QStringLiteral("19")),
             Right(1950 + dx, 1270 + dy, QStringLiteral("45 000")),
             Right(1950 + dx, 1950 + dy, FormatWholeAmount(r.GetValue(46))),
             Right(1950 + dx, 2120 + dy, QStringLiteral("12,34")),
             Drawn{1170 + dx, 2220 + dy, QStringLiteral("1")},
             Drawn{1670 + dx, 2220 + dy, QStringLiteral("12")}, // from the box's left edge
             Drawn{170 + dx, 2380 + dy, QStringLiteral("ANNA NOWAKOWSKA")},
             Drawn{1130 + dx, 2380 + dy, QStringLiteral("MICHAŁ ŻÓŁKIEWSKI")},
             Drawn{350 + dx, 2550 + dy, QStringLiteral("2")},
         })
        EXPECT_TRUE(Drew(d)) << testing::PrintToString(d);
    // Counts of 0 leave their boxes blank.
    for (int x : {1420, 1920})
        EXPECT_FALSE(Drew({x + dx, 2220 + dy, QStringLiteral("0")}));
}

// An empty declaration: the positions printed always show 0 in their format, the others
// and every text, date, count and the NIP nothing.
TEST_F(Cit2DrukTest, AnEmptyDeclarationPrintsOnlyTheAlwaysPrintedZeros) {
    TCit2& r = *CurrentCit2;
    r.P7_1 = false;
    r.Slot(36) = Currency();
    r.P1 = QStringLiteral("676-000-21-8"); // nine digits
    Print(Cit2Printout.Pages[0]);
    EXPECT_TRUE(canvas.Texts.empty()) << canvas.Words().join(u'|').toStdString();

    Print(Cit2Printout.Pages[1]);
    struct Zero {
        int pole, y;
        const char* text;
    };
    std::vector<Drawn> expected;
    for (const Zero& z : {Zero{34, 685, "0"},
                          {35, 770, "0,00"},
                          {37, 930, "0,00"},
                          {39, 1100, "0"},
                          {40, 1270, "0"},
                          {41, 1355, "0"},
                          {42, 1440, "0"},
                          {44, 1610, "0"}})
        expected.push_back(Right(1950, z.y, QString::fromLatin1(z.text)));
    EXPECT_EQ(canvas.Texts, expected);
}

} // namespace

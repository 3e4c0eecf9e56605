// The two VAT-7 units on the recording canvas at 254 dpi, where a millimetre is ten
// pixels: the places of the table, which amounts print, the boxes, the case and the
// margins of each page.

#include "../RecordingCanvas.h"
#include "core/Amounts.h"
#include "core/Margins.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"

#include <gtest/gtest.h>

namespace {

// Each test fills the current record of its edition, calls a page function of the printout and
// compares what the canvas recorded. Texts are compared with their exact starting pixel, so a
// shift of a tenth of a millimetre fails. The canvas keeps adding to its lists, so a test that
// prints two pages must clear them in between.
class Vat7DrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
    }
    void TearDown() override {
        // Released before the base fixture is taken down, the reverse of the order in SetUp.
        records_.reset();
        CanvasFixture::TearDown();
    }

    // The text drawn ending at x (amounts), at y.
    static Drawn EndingAt(int x, int y, const QString& text) {
        // The canvas records where a text starts, so the start is counted back from the right edge
        // by a fixed width for each character. No-break spaces count too: "1 234 567" is nine
        // characters wide.
        return {x - RecordingCanvas::CharWidth * static_cast<int>(text.size()), y, text};
    }

    // Other texts may be drawn as well; what must not print is tested with Crosses and DrawnOn.
    void ExpectDrawn(std::initializer_list<Drawn> expected) const {
        for (const Drawn& d : expected)
            EXPECT_NE(std::find(canvas.Texts.begin(), canvas.Texts.end(), d), canvas.Texts.end())
                << "missing " << testing::PrintToString(d);
    }
    // Keeps the order of drawing. Comparing the whole list therefore also proves that no other box
    // was crossed.
    std::vector<Drawn> Crosses() const {
        std::vector<Drawn> crosses;
        for (const Drawn& d : canvas.Texts)
            if (d.Text == QStringLiteral("X"))
                crosses.push_back(d);
        return crosses;
    }
    // Whether anything was drawn on the line y left of x.
    bool DrawnOn(int y, int fromX, int toX) const {
        // Looks at the starting point only, with fromX included and toX excluded, and needs the
        // exact y. An amount is found by its first character, not by its right edge.
        return std::any_of(canvas.Texts.begin(), canvas.Texts.end(),
                           [&](const Drawn& d) { return d.Y == y && d.X >= fromX && d.X < toX; });
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Vat7DrukTest, Edition9Page1PlacesTheHeaderBoxesAndAmounts) {
    TVat7_9& r = *CurrentVat7_9;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Rok = 2006;
    r.Mies = 3;
    r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    r.P9 = QStringLiteral("Zakład Usług Różnych sp. z o.o.");
    r.P10 = QStringLiteral("Polska");
    r.P19 = QStringLiteral("Łódź");
    r.P7_2 = true;
    r.P8_1 = true;
    // Record 21, the partner of 20, and the totals are not set here; the totals 40 and 41 are
    // compared below with what the record itself returns.
    r.SetValue(20, Currency::FromZloty(1234567));
    r.SetValue(25, Currency::FromZloty(100)); // its base, 24, is 0 and prints with it
    Vat7_9Printout.Pages[0]();

    // The complete list in order, so an extra page, a second font change or a missing end would
    // fail.
    EXPECT_EQ(canvas.Events,
              (QStringList{QStringLiteral("portrait"), QStringLiteral("begin VAT-7 - Strona 1"),
                           QStringLiteral("font Arial 11"), QStringLiteral("end")}));
    const std::vector<Drawn> crosses = {{1700, 600, QStringLiteral("X")}, {470, 855, QStringLiteral("X")}};
    EXPECT_EQ(Crosses(), crosses);
    // The NIP's 13 characters share 69 mm: the fourth, a hyphen, starts 3 × 690 / 13 = 159 pixels
    // after the first. The last digit of the year lies 157.5 pixels after the first, and 1077.5 is
    // rounded up to 1078.
    ExpectDrawn({
        {170, 165, QStringLiteral("5")},
        {170 + 53, 165, QStringLiteral("2")},
        {170 + 159, 165, QStringLiteral("-")}, // the NIP as entered
        {710, 345, QStringLiteral("0")},
        {760, 345, QStringLiteral("3")},
        {920, 345, QStringLiteral("2")},
        {1078, 345, QStringLiteral("6")},
        {200, 595, QStringLiteral("URZĄD SKARBOWY ŁÓDŹ-BAŁUTY")},
        {200, 935, QStringLiteral("ZAKŁAD USŁUG RÓŻNYCH SP. Z O.O.")},
        {200, 1105, QStringLiteral("POLSKA")},
        {1290, 1275, QStringLiteral("ŁÓDŹ")},
        EndingAt(1470, 1520, QStringLiteral("1\u00a0234\u00a0567")),
        EndingAt(1470, 1860, QStringLiteral("0")),
        EndingAt(1980, 1860, QStringLiteral("100")),
        EndingAt(1470, 2750, FormatWholeAmount(r.GetValue(40))),
        EndingAt(1980, 2750, FormatWholeAmount(r.GetValue(41))),
    });
    // Entered amounts left at 0 with their partner at 0 print nothing.
    for (int y : {1605, 1690, 1775, 1945, 2030, 2115, 2200, 2285, 2370, 2455, 2540, 2625})
        EXPECT_FALSE(DrawnOn(y, 1000, 2100)) << "amount on the line at " << y;
}

TEST_F(Vat7DrukTest, Edition9Page2TakesItsOwnMarginsAndPrintsTheTotals) {
    // Set before printing: page 2 moves 3 mm to the right and 2 mm up.
    SetMargin(QStringLiteral("V7"), 2, 3, -2);
    TVat7_9& r = *CurrentVat7_9;
    r.P61 = true;
    r.P64_1 = true;
    r.P65_2 = true;
    r.P66 = QStringLiteral("Jan");
    r.P67 = QStringLiteral("Kowalski");
    r.P69 = QStringLiteral("tel. 12 345");
    // Checked by its first and last digits, the 2 of day 20 and the 6 of 2006, which lie 410
    // pixels apart.
    r.P70 = QDate(2006, 4, 20);
    Vat7_9Printout.Pages[1]();

    EXPECT_EQ(canvas.Events[1], QStringLiteral("begin VAT-7 - Strona 2"));
    // The margins above in pixels, ten to the millimetre; each expected place is its table point
    // plus this shift.
    const int dx = 30, dy = -20;
    const std::vector<Drawn> crosses = {{680 + dx, 1960 + dy, QStringLiteral("X")},
                                        {500 + dx, 2130 + dy, QStringLiteral("X")},
                                        {1680 + dx, 2130 + dy, QStringLiteral("X")}};
    EXPECT_EQ(Crosses(), crosses);
    ExpectDrawn({
        EndingAt(1960 + dx, 1005 + dy, QStringLiteral("0")), // 50, 53, 55 and 59 always print
        EndingAt(1960 + dx, 1345 + dy, QStringLiteral("0")),
        EndingAt(1960 + dx, 1515 + dy, QStringLiteral("0")),
        EndingAt(1960 + dx, 1770 + dy, QStringLiteral("0")),
        {180 + dx, 2300 + dy, QStringLiteral("JAN")},
        {635 + dx, 2300 + dy, QStringLiteral("KOWALSKI")},
        {180 + dx, 2385 + dy, QStringLiteral("TEL. 12 345")},
        {890 + dx, 2385 + dy, QStringLiteral("2")},
        {890 + dx + 410, 2385 + dy, QStringLiteral("6")},
    });
    EXPECT_FALSE(DrawnOn(330 + dy, 0, 2100)) << "42 is 0 and not printed";
}

TEST_F(Vat7DrukTest, Edition8PrintsItsOwnPositionsAndBoxes) {
    TVat7& r = *CurrentVat7;
    r.P1 = QStringLiteral("526-000-12-46");
    // These boxes belong to page 2, so page 1 must show no cross although they are already set.
    r.P56_2 = true;
    r.P56_4 = true;
    r.P64 = QStringLiteral("kom. 600 100 200");
    // Only one amount of the pair is set; the other is 0 and is still expected, in the right-hand
    // column of the same line.
    r.SetValue(22, Currency::FromZloty(2000));
    Vat7Printout.Pages[0]();
    ExpectDrawn({{190, 170, QStringLiteral("5")},
                 EndingAt(1490, 1605, QStringLiteral("2\u00a0000")),
                 EndingAt(2000, 1605, QStringLiteral("0"))});
    EXPECT_TRUE(Crosses().empty());

    // Without this the texts of page 1 would still be in the list and could satisfy or spoil the
    // checks of page 2.
    canvas.Texts.clear();
    Vat7Printout.Pages[1]();
    const std::vector<Drawn> crosses = {{640, 1940, QStringLiteral("X")}, {1400, 1940, QStringLiteral("X")}};
    EXPECT_EQ(Crosses(), crosses);
    ExpectDrawn({
        {180, 2530, QStringLiteral("KOM. 600 100 200")},
        EndingAt(1960, 320, QStringLiteral("0")), // 39, 48 and 49 print even when 0
        EndingAt(1960, 1165, QStringLiteral("0")),
        EndingAt(1960, 1250, QStringLiteral("0")),
    });
    // Both are 0 here, so the whole width of the line must stay empty.
    EXPECT_FALSE(DrawnOn(1675, 0, 2100)) << "54 prints only with 53";
}

} // namespace

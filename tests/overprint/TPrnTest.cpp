// The drawing helper: millimetres to pixels, the rows of boxes and digit groups, and the
// case mode.

#include "overprint/TPrn.h"

#include "RecordingCanvas.h"
#include "support/PdfFixture.h"

#include <gtest/gtest.h>

namespace {

// One length at one horizontal resolution. The vertical resolution is set one dpi higher by the
// test, so the two are never equal.
struct MmCase {
    int Dpi;
    float Mm;
    int Pixels;
};

TEST(TPrnTest, MillimetresRoundToTheEvenPixelAfterSingle) {
    RecordingCanvas canvas;
    TPrn prn(canvas);
    for (const MmCase& c :
         {MmCase{600, 22, 520}, MmCase{600, 16.5f, 390}, MmCase{254, 0.15f, 2}, MmCase{254, 0.25f, 2},
          MmCase{254, 0.05f, 0}, MmCase{600, 2, 47}, MmCase{600, -20, -472}}) {
        prn.SetDpiX(c.Dpi);
        // A conversion that took the other axis's resolution would show here: 22 mm is 519.7
        // pixels at 600 dpi but 520.6 at 601, so 521 instead of 520.
        prn.SetDpiY(c.Dpi + 1);
        EXPECT_EQ(prn.MmToX(c.Mm), c.Pixels) << c.Dpi << " dpi, " << c.Mm << " mm";
    }
    // The horizontal resolution is still 600 from the last case, at which 16.5 mm would be 390
    // pixels.
    prn.SetDpiY(300);
    EXPECT_EQ(prn.MmToY(16.5f), 195); // each axis has its own resolution
}

// The characters drawn as (x offset from the first box, character).
using Placed = std::vector<std::pair<int, QString>>;

// Keeps the order of drawing but drops Y, so a caller that cares about the line has to check it
// separately.
Placed Offsets(const RecordingCanvas& canvas, int x0) {
    Placed placed;
    for (const Drawn& d : canvas.Texts)
        placed.emplace_back(d.X - x0, d.Text);
    return placed;
}

// Pairs the n-th offset with the n-th character. `chars` must be at least as long as `xs`, since
// it is indexed without a check; characters beyond the last offset are ignored.
Placed Chars(std::initializer_list<int> xs, const QString& chars) {
    Placed placed;
    int i = 0;
    for (int x : xs)
        placed.emplace_back(x, QString(chars[i++]));
    return placed;
}

// Draw is a plain function pointer, so the lambdas in the table can capture nothing and each
// repeats the point 100/50. An empty Expected means the operation must draw nothing at all.
struct BoxCase {
    const char* Name;
    void (*Draw)(TPrn&);
    Placed Expected;
};

// At 254 dpi a millimetre is ten pixels; every box operation draws at x 100, y 50.
TEST(TPrnTest, BoxesAndDigitGroupsPlaceEachCharacterAtItsOwnOffset) {
    // Offsets are in tenths of a millimetre and uneven where the form's groups part: the 3-3-2-2
    // row steps 55 within a group and 70 from 110 to 180. A NIP without exactly ten digits, a year
    // without four or a number outside 0 to 99 prints nothing rather than a part, whereas a long
    // REGON or row of cells is cut at its last box. The thirteen boxes are 69/13 mm apart, so the
    // eighth stands at 371.5 and rounds to 372.
    const BoxCase cases[] = {
        {"NIP 3-3-2-2 with dashes", [](TPrn& p) { p.PrintNip3322(100, 50, QStringLiteral("123-456-78-90")); },
         Chars({0, 55, 110, 180, 235, 285, 355, 410, 480, 535}, QStringLiteral("1234567890"))},
        {"NIP 3-2-2-3", [](TPrn& p) { p.PrintNip3223(100, 50, QStringLiteral("123-45-67-890")); },
         Chars({0, 55, 110, 180, 230, 300, 355, 425, 480, 535}, QStringLiteral("1234567890"))},
        {"NIP of nine digits", [](TPrn& p) { p.PrintNip3322(100, 50, QStringLiteral("123-456-78-9")); }, {}},
        {"NIP of eleven digits",
         [](TPrn& p) { p.PrintNip3223(100, 50, QStringLiteral("1234567890-1")); },
         {}},
        {"REGON of nine digits", [](TPrn& p) { p.PrintRegon(100, 50, QStringLiteral("12-34-56-789")); },
         Chars({0, 55, 110, 160, 210, 265, 320, 370, 425}, QStringLiteral("123456789"))},
        {"REGON of fifteen digits", [](TPrn& p) { p.PrintRegon(100, 50, QStringLiteral("123456789012345")); },
         Chars({0, 55, 110, 160, 210, 265, 320, 370, 425, 510, 565, 615, 670, 720},
               QStringLiteral("12345678901234"))},
        {"cells of 14", [](TPrn& p) { p.PrintCells14(100, 50, QStringLiteral("ab-")); },
         Chars({0, 50, 110}, QStringLiteral("ab-"))},
        {"cells of 11, the rest cut",
         [](TPrn& p) { p.PrintCells11(100, 50, QStringLiteral("123456789012")); },
         Chars({0, 50, 110, 160, 210, 260, 320, 370, 420, 480, 530}, QStringLiteral("12345678901"))},
        {"cells of 5", [](TPrn& p) { p.PrintCells5(100, 50, QStringLiteral("7011Z")); },
         Chars({0, 50, 140, 190, 280}, QStringLiteral("7011Z"))},
        {"spaced 13 keeps dashes, cuts at 13",
         [](TPrn& p) { p.PrintSpaced13(100, 50, QStringLiteral("123-456-78-90XY")); },
         Chars({0, 53, 106, 159, 212, 265, 318, 372, 425, 478, 531, 584, 637},
               QStringLiteral("123-456-78-90"))},
        {"date", [](TPrn& p) { p.PrintDate(100, 50, QDate(2005, 12, 31)); },
         Chars({0, 50, 120, 180, 250, 300, 350, 410}, QStringLiteral("31122005"))},
        {"no date", [](TPrn& p) { p.PrintDate(100, 50, QDate()); }, {}},
        {"the stored date 0", [](TPrn& p) { p.PrintDate(100, 50, QDate(1899, 12, 30)); }, {}},
        {"year", [](TPrn& p) { p.PrintYear(100, 50, 2006); },
         Chars({0, 52, 105, 158}, QStringLiteral("2006"))},
        {"year of three digits", [](TPrn& p) { p.PrintYear(100, 50, 999); }, {}},
        {"year of five digits", [](TPrn& p) { p.PrintYear(100, 50, 12345); }, {}},
        {"two digits below 10", [](TPrn& p) { p.PrintTwoDigits(100, 50, 7); },
         Chars({0, 50}, QStringLiteral("07"))},
        {"two digits of 100", [](TPrn& p) { p.PrintTwoDigits(100, 50, 100); }, {}},
        {"two digits of -1", [](TPrn& p) { p.PrintTwoDigits(100, 50, -1); }, {}},
        {"cross", [](TPrn& p) { p.PrintCross(100, 50); }, Chars({0}, QStringLiteral("X"))},
    };
    for (const BoxCase& c : cases) {
        // A canvas of its own for each case, as the recorded texts accumulate and would otherwise
        // run into the next comparison.
        RecordingCanvas canvas;
        TPrn prn(canvas);
        prn.SetDpiX(254);
        prn.SetDpiY(254);
        c.Draw(prn);
        // The whole sequence is compared, so a character too many, missing or out of order fails
        // as well as a misplaced one.
        EXPECT_EQ(Offsets(canvas, 100), c.Expected) << c.Name;
        for (const Drawn& d : canvas.Texts)
            EXPECT_EQ(d.Y, 50) << c.Name;
    }
}

// Each offset is rounded on its own: at 600 dpi the 58/11 mm step gives 125 and 249 pixels,
// where adding a rounded step would reach 250.
TEST(TPrnTest, SpacedRoundsEachOffsetNotARunningSum) {
    RecordingCanvas canvas;
    TPrn prn(canvas);
    prn.SetDpiX(600);
    prn.PrintSpaced(0, 0, QStringLiteral("ABC"));
    EXPECT_EQ(Offsets(canvas, 0), Chars({0, 125, 249}, QStringLiteral("ABC")));
}

// The mode changes free texts, lines and the PrintSpaced row; PrintSpaced13 and PrintCells14 keep
// the value as stored. The ß must stay a single letter: turned into SS it would lengthen the text
// and move the start of the right-aligned one.
TEST(TPrnTest, UpperCaseReachesTheTextsButNotTheBoxes) {
    const QString word = QStringLiteral("zażółć gęślą jaźń ß");
    const QString upper = QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ ß");
    RecordingCanvas canvas;
    TPrn prn(canvas);
    prn.SetDpiX(254);
    prn.SetUpperCase();
    prn.PrintText(10, 20, word);
    prn.PrintRight(1000, 30, word);
    prn.PrintLines(10, 40, {QStringLiteral("łąka"), QStringLiteral("żuraw")});
    prn.PrintSpaced(10, 50, QStringLiteral("ńa"));
    prn.PrintSpaced13(10, 60, QStringLiteral("ńa"));
    prn.PrintCells14(10, 70, QStringLiteral("ńa"));
    // Nineteen characters of 7 pixels are 133, so the right-aligned text starts at 867.
    const int width = RecordingCanvas::CharWidth * static_cast<int>(upper.size());
    const std::vector<Drawn> expected = {
        {10, 20, upper},
        {1000 - width, 30, upper}, // ends at x, measured on the text as printed
        {10, 40, QStringLiteral("ŁĄKA")},
        {10, 40 + RecordingCanvas::LineHeight, QStringLiteral("ŻURAW")},
        {10, 50, QStringLiteral("Ń")},
        {63, 50, QStringLiteral("A")},
        {10, 60, QStringLiteral("ń")},
        {63, 60, QStringLiteral("a")},
        {10, 70, QStringLiteral("ń")},
        {60, 70, QStringLiteral("a")},
    };
    EXPECT_EQ(canvas.Texts, expected);
}

TEST(TPrnTest, NothingIsDrawnForEmptyValues) {
    RecordingCanvas canvas;
    TPrn prn(canvas);
    prn.SetDpiX(254);
    const QString empty;
    prn.PrintText(0, 0, empty);
    prn.PrintRight(0, 0, empty);
    prn.PrintLines(0, 0, {});
    prn.PrintSpaced(0, 0, empty);
    prn.PrintSpaced13(0, 0, empty);
    prn.PrintCells14(0, 0, empty);
    prn.PrintCells11(0, 0, empty);
    prn.PrintCells5(0, 0, empty);
    prn.PrintNip3223(0, 0, empty);
    prn.PrintNip3322(0, 0, empty);
    prn.PrintRegon(0, 0, empty);
    // One check serves all the calls above, since they share the canvas.
    EXPECT_TRUE(canvas.Texts.empty());
}

TEST(TPrnTest, TextWidthInMillimetres) {
    RecordingCanvas canvas;
    TPrn prn(canvas);
    prn.SetDpiX(254);
    EXPECT_FLOAT_EQ(prn.TextWidthMm(QStringLiteral("abcdefghij")), 7.0f); // 70 px
    // With no resolution set there is nothing to divide by; the width must come out as zero, not
    // as infinity.
    prn.SetDpiX(0);
    EXPECT_EQ(prn.TextWidthMm(QStringLiteral("abc")), 0.0f);
}

// A NIP as stored in its thirteen boxes, printed into a PDF at x mm from the printable
// area's left edge and read back: where each character lands.
struct Spaced13Case {
    const char* Name;
    QString Stored;
    float X;      // mm
    float RoomMm; // the room its box gives it
    QString Printed;
    bool Narrowed; // set closer than 69/13 mm, evenly
};

class TPrnPdfTest : public PdfFixture {};

// The remedies come in order: as stored if thirteen boxes (69 mm) fit, else without the dashes at
// the usual step (ten boxes, about 53 mm, fit in 57), and closer steps only where there are no
// dashes to drop. In the third case the box sets no limit, but 198 - 141 leaves the same 57 mm up
// to the edge.
TEST_F(TPrnPdfTest, ANipAsStoredKeepsToItsRoomWithoutItsDashesOrWithNarrowerSteps) {
    const QString dashed = QStringLiteral("526-104-08-28");
    const QString foreign = QStringLiteral("FR12345678901");
    const float free = TPrn::NoRoomLimit;
    // The printable area of the fixture's sheet is 198 mm wide.
    const Spaced13Case cases[] = {
        {"thirteen boxes fit: as stored", dashed, 20, 70, dashed, false},
        {"the digits fit", dashed, 20, 57, QStringLiteral("5261040828"), false},
        {"the printable area's edge is a room's end", dashed, 141, free, QStringLiteral("5261040828"), false},
        {"a foreign identifier: whole, its boxes set closer", foreign, 20, 57, foreign, true},
    };
    constexpr double Step = 69.0 / 13, Tolerance = 0.15;
    int n = 0;
    for (const Spaced13Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A file for each case, named before the job begins, so that no printout is read in place
        // of another.
        const QString pdf = PdfPath(QStringLiteral("nip%1.pdf").arg(++n));
        CurrentPrinter().setOutputFileName(pdf);
        {
            QtPrinterCanvas canvas(CurrentPrinter());
            TPrn prn(canvas);
            // The orientation comes first because the printable width read below depends on it.
            canvas.SetPortrait();
            prn.SetDpiX(canvas.DpiX());
            prn.SetDpiY(canvas.DpiY());
            // Without this edge the case with no room limit would have nothing to make it drop its
            // dashes.
            prn.PrintableRight = canvas.PrintableWidth().value_or(0);
            canvas.BeginJob(QStringLiteral("NIP"));
            prn.SetFont(PrintFontName, PrintFontSize);
            prn.PrintSpaced13(prn.MmToX(c.X), prn.MmToY(50), c.Stored, c.RoomMm);
            canvas.EndJob();
        }
        const std::vector<pdf_reading::Word> words = pdf_reading::WordsOf(pdf);
        QString printed;
        for (const pdf_reading::Word& w : words)
            printed += w.Text;
        EXPECT_EQ(printed, c.Printed);
        // An assertion that stops the test, because the lines below take the first and last word
        // and divide by the number of words less one.
        ASSERT_EQ(words.size(), static_cast<std::size_t>(c.Printed.size())); // each character a word
        const double left = words.front().Left;
        EXPECT_NEAR(left, Margins().left() + c.X, Tolerance); // the point does not move
        // The nearer of the two limits holds: the box's room or what is left of the printable
        // area.
        EXPECT_LE(words.back().Right - left, std::min<double>(c.RoomMm, 198 - c.X) + Tolerance);
        // The mean step, from the first character's left edge to the last's: thirteen characters
        // have twelve steps between them.
        const double step = (words.back().Left - left) / static_cast<double>(words.size() - 1);
        if (c.Narrowed)
            EXPECT_LT(step, Step - 0.5);
        else
            EXPECT_NEAR(step, Step, Tolerance);
        // The mean alone would hide uneven spacing, so each character must also stand at its own
        // multiple of it.
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_NEAR(words[i].Left - left, static_cast<double>(i) * step, Tolerance) << i;
    }
}

} // namespace

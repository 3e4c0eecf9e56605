// A text fitted to its box: the font a point smaller at a time while the text is wider or
// its line taller than its box, down to six points, then the text cut at the box. A list's
// lines at one size, within their rooms and their box.

#include "RecordingCanvas.h"
#include "overprint/TPrn.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* Name;
    int StartSize;
    QString Text;
    int Size;      // the font size the text is printed at
    QString Drawn; // what is printed
};

TEST(TPrnFitTest, ShrinksToTheLargestSizeThatFitsThenCutsAtSixPoints) {
    const QString nine = QStringLiteral("ABCDEFGHI");
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const FitCase cases[] = {
        {"fits at the print size", 11, nine, 11, nine},
        {"exactly the width at 10 points", 11, nine + u'J', 10, nine + u'J'},
        {"twelve characters fit at 8 points", 11, twenty.left(12), 8, twenty.left(12)},
        {"too wide even at 6 points: cut at the box", 11, twenty, 6, twenty.left(16)},
        {"a font below the floor is not made larger", 5, twenty, 5, twenty.left(20)},
        {"nor is it made smaller", 4, twenty + twenty, 4, (twenty + twenty).left(25)},
        {"nothing for an empty text", 11, QString(), 11, QString()},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SizedCanvas canvas;
        TPrn prn(canvas);
        prn.SetDpiX(254);
        prn.SetDpiY(254);
        prn.SetFont(QStringLiteral("Arial"), c.StartSize);
        prn.PrintFitted(100, 50, c.Text, 10.0f);
        EXPECT_EQ(prn.FontSize, c.Size);
        EXPECT_EQ(canvas.Size, c.Size);
        const std::vector<Drawn> drawn =
            c.Drawn.isEmpty() ? std::vector<Drawn>{} : std::vector<Drawn>{{100, 50, c.Drawn}};
        EXPECT_EQ(canvas.Texts, drawn);
    }
}

// A cross fits its 4.5 mm square at any print font: a font whose line is taller (or whose
// X is wider) is a point smaller for the cross alone; the values after it keep the font.
TEST(TPrnFitTest, ACrossIsSetAtTheLargestSizeThatFitsItsSquare) {
    const struct { int PrintSize, CrossSize; } cases[] = {{6, 6}, {11, 11}, {12, 11}, {15, 11}, {40, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PrintSize);
        SizedCanvas canvas;
        TPrn prn(canvas);
        prn.SetDpiX(254);
        prn.SetDpiY(254);
        prn.SetFont(QStringLiteral("Arial"), c.PrintSize);
        prn.PrintCross(100, 50);
        prn.PrintText(200, 50, QStringLiteral("A"));
        EXPECT_EQ(canvas.Texts,
                  (std::vector<Drawn>{{100, 50, QStringLiteral("X")}, {200, 50, QStringLiteral("A")}}));
        EXPECT_EQ(canvas.DrawnAt, (std::vector<int>{c.CrossSize, c.PrintSize}));
        EXPECT_EQ(prn.FontSize, c.PrintSize);
    }
}

// The lines of a list share one size: the largest at which each fits its room (10 mm from
// x) and all fit their box's height, the first at y while they end within the box below it,
// else risen to end there; at six points a line still too wide is cut and the lines the box
// has no height for are left out. A canvas character is a pixel wide per point, a line four
// pixels high per point (44 pixels at 11 points).
TEST(TPrnFitTest, ListLinesShareOneSizeWithinTheirRoomAndBox) {
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const auto noRoomBelow = [](float, float) { return 0.0f; };
    const struct {
        const char* Name;
        QStringList Lines;
        TPrn::LinesBox Box;
        TPrn::LaterRoom Later;
        int Size;
        std::vector<Drawn> Expected;
    } cases[] = {
        {"lines that fit stay at the print size",
         {QStringLiteral("ABCDE"), QStringLiteral("FGH")},
         {},
         {},
         11,
         {{100, 500, QStringLiteral("ABCDE")}, {100, 544, QStringLiteral("FGH")}}},
        {"one line too wide sets every line smaller",
         {QStringLiteral("AB"), twenty.left(12), QStringLiteral("CD")},
         {},
         {},
         8,
         {{100, 500, QStringLiteral("AB")}, {100, 532, twenty.left(12)}, {100, 564, QStringLiteral("CD")}}},
        {"too wide at six points: that line cut, the others at six",
         {twenty, QStringLiteral("AB")},
         {},
         {},
         6,
         {{100, 500, twenty.left(16)}, {100, 524, QStringLiteral("AB")}}},
        {"too low for the box below the point: risen to end at its bottom",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         {12, 5},
         {},
         11,
         {{100, 418, QStringLiteral("A")}, {100, 462, QStringLiteral("B")}, {100, 506, QStringLiteral("C")}}},
        {"too high for the whole box: smaller, risen",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         {5, 5},
         {},
         8,
         {{100, 454, QStringLiteral("A")}, {100, 486, QStringLiteral("B")}, {100, 518, QStringLiteral("C")}}},
        {"too high even at six points: the lines past the box left out",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         {0, 5},
         {},
         6,
         {{100, 500, QStringLiteral("A")}, {100, 524, QStringLiteral("B")}}},
        {"a line with no room is left out with those after it, not made smaller",
         {QStringLiteral("ABC"), QStringLiteral("DE"), QStringLiteral("F")},
         {},
         noRoomBelow,
         11,
         {{100, 500, QStringLiteral("ABC")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SizedCanvas canvas;
        TPrn prn(canvas);
        prn.SetDpiX(254);
        prn.SetDpiY(254);
        prn.SetFont(QStringLiteral("Arial"), 11);
        prn.PrintLines(100, 500, c.Lines, 10.0f, c.Later, c.Box);
        EXPECT_EQ(canvas.Texts, c.Expected);
        EXPECT_EQ(canvas.DrawnAt, std::vector<int>(c.Expected.size(), c.Size));
        int shown = 0, total = 0;
        for (const Drawn& d : c.Expected)
            shown += static_cast<int>(d.Text.size());
        for (const QString& line : c.Lines)
            total += static_cast<int>(line.size());
        EXPECT_EQ(prn.Printed.Shown, shown);
        EXPECT_EQ(prn.Printed.Total, total);
        EXPECT_EQ(prn.FontSize, 11); // the font of what follows
    }
}

} // namespace

// A value taller than the depth its box gives it below its top is printed a point smaller at
// a time until its line fits, whatever operation prints it; the font is put back for what
// follows, and a list keeps to its own box instead.
TEST(TPrnFitTest, AValueTallerThanItsBoxIsPrintedSmaller) {
    struct DepthCase {
        const char* Name;
        float Depth;
        int Size; // what its characters are drawn at, from 15 points (a line 0.4 mm a point)
        std::function<void(TPrn&)> Print;
    };
    const DepthCase cases[] = {
        {"a text", 4.5f, 11, [](TPrn& p) { p.PrintText(100, 50, QStringLiteral("AB")); }},
        {"an amount", 4.5f, 11, [](TPrn& p) { p.PrintRight(900, 50, QStringLiteral("1 234,00")); }},
        {"a date's digits", 4.0f, 10, [](TPrn& p) { p.PrintDate(100, 50, QDate(2005, 12, 31)); }},
        {"a row of boxes", 4.5f, 11, [](TPrn& p) { p.PrintSpaced(100, 50, QStringLiteral("AB")); }},
        {"a NIP as stored", 4.5f, 11, [](TPrn& p) { p.PrintSpaced13(100, 50, QStringLiteral("123")); }},
        {"two digits", 3.0f, 7, [](TPrn& p) { p.PrintTwoDigits(100, 50, 7); }},
        {"no smaller than six points", 1.0f, 6, [](TPrn& p) { p.PrintText(100, 50, QStringLiteral("AB")); }},
        {"a list keeps to its box", 4.5f, 15,
         [](TPrn& p) {
             p.PrintLines(100, 50, {QStringLiteral("AB")}, TPrn::NoRoomLimit, {}, {0, 20});
         }},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SizedCanvas canvas;
        TPrn prn(canvas);
        prn.SetDpiX(254);
        prn.SetDpiY(254);
        prn.SetFont(QStringLiteral("Arial"), 15);
        prn.DepthMm = c.Depth;
        c.Print(prn);
        ASSERT_FALSE(canvas.DrawnAt.empty());
        for (const int size : canvas.DrawnAt)
            EXPECT_EQ(size, c.Size);
        EXPECT_EQ(prn.FontSize, 15);
    }
}

// A text fitted to its box: the font a point smaller at a time while the text is wider,
// down to six points, then the text cut at the box.

#include "RecordingCanvas.h"
#include "overprint/TPrn.h"

#include <gtest/gtest.h>

namespace {

// A canvas whose characters are as many pixels wide as the font has points: at 254 dpi a
// character of an 11-point font is 1.1 mm; a line is four times as high (4.4 mm at 11
// points). It keeps the size each text was drawn at.
class SizedCanvas : public RecordingCanvas {
public:
    int Size = 0;
    std::vector<int> DrawnAt;
    void SetFont(const QString& name, int pointSize) override {
        Size = pointSize;
        RecordingCanvas::SetFont(name, pointSize);
    }
    void TextOut(int x, int y, const QString& text) override {
        DrawnAt.push_back(Size);
        RecordingCanvas::TextOut(x, y, text);
    }
    int TextWidth(const QString& text) const override { return Size * static_cast<int>(text.size()); }
    int TextHeight(const QString&) const override { return 4 * Size; }
};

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

} // namespace

// A text fitted to its box: the font a point smaller at a time while the text is wider,
// down to six points, then the text cut at the box.

#include "RecordingCanvas.h"
#include "overprint/TPrn.h"

#include <gtest/gtest.h>

namespace {

// A canvas whose characters are as many pixels wide as the font has points: at 254 dpi a
// character of an 11-point font is 1.1 mm.
class SizedCanvas : public RecordingCanvas {
public:
    int Size = 0;
    void SetFont(const QString& name, int pointSize) override {
        Size = pointSize;
        RecordingCanvas::SetFont(name, pointSize);
    }
    int TextWidth(const QString& text) const override { return Size * static_cast<int>(text.size()); }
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

} // namespace

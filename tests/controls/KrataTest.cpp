// The form-frame boxes: what they draw and how their properties take values.

#include "controls/Krata.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
using K = KrataShape::Kind;

// The two points are opposite corners, not a corner and a size, and the text stays empty. The
// tests compare whole vectors of these shapes, so the number of shapes and their order matter as
// much as the coordinates.
KrataShape Rect(int x1, int y1, int x2, int y2) {
    return {K::Rectangle, {x1, y1}, {x2, y2}, {}};
}
KrataShape Line(int x1, int y1, int x2, int y2) {
    return {K::Line, {x1, y1}, {x2, y2}, {}};
}
// A text has only its anchor point; the second point keeps its default value, which the comparison
// needs to match.
KrataShape Text(int x, int y, const QString& text) {
    return {K::Text, {x, y}, {}, text};
}
} // namespace

TEST(KrataTest, BoxWithCaptionAndRowRules) {
    TKrata box;
    EXPECT_EQ(box.size(), QSize(66, 46));
    box.resize(774, 173);
    box.SetCaption(QStringLiteral("D. USTALENIE PODSTAWY OPODATKOWANIA"));
    EXPECT_EQ(box.Shapes(), (std::vector<KrataShape>{Rect(0, 0, 774, 173),
                                                     Text(6, 1, "D. USTALENIE PODSTAWY OPODATKOWANIA")}));

    // A pen two wide moves the outline's near corner in by half its width, 2 / 2 = 1, while the
    // far corner stays at the box's size. The caption moves with it, from (6, 1) to (7, 2).
    QPen thick(Qt::black);
    thick.setWidth(2);
    box.SetPen(thick);
    EXPECT_EQ(box.Shapes().front(), Rect(1, 1, 774, 173));
    EXPECT_EQ(box.Shapes().back(), Text(7, 2, "D. USTALENIE PODSTAWY OPODATKOWANIA"));

    // Width 0 is Qt's cosmetic pen, still drawn one pixel wide; it gives no shift, so the corner
    // is back at (0, 0).
    QPen hair(Qt::black);
    hair.setWidth(0);
    box.SetPen(hair);
    EXPECT_EQ(box.Shapes().front(), Rect(0, 0, 774, 173));

    box.SetPen(QPen(Qt::black));
    box.resize(200, 70);
    // Three rows need two rules, a whole number of pixels apart: 70 / 3 gives 23, so they lie at
    // 23 and 46 and the last row takes the spare pixel. The rules come before the caption, and an
    // empty caption still leaves its text shape in the list.
    box.SetRows(3);
    box.SetCaption(QString());
    EXPECT_EQ(box.Shapes(), (std::vector<KrataShape>{Rect(0, 0, 200, 70), Line(0, 23, 200, 23),
                                                     Line(0, 46, 200, 46), Text(6, 1, "")}));
}

// A refused value leaves the one set before it, which is why valid values are set first. Zero is
// refused for margins as well as rows, so a margin cannot be taken away with these setters.
TEST(KrataTest, ZeroAndNegativeRowsAndMarginsAreIgnored) {
    TKrata box;
    box.SetRows(2);
    box.SetMargLeft(10);
    box.SetMargTop(4);
    box.SetRows(0);
    box.SetMargLeft(0);
    box.SetMargTop(-3);
    box.SetMarg(2, 9); // no such margin
    EXPECT_EQ(box.Rows(), 2);
    EXPECT_EQ(box.MargLeft(), 10);
    EXPECT_EQ(box.MargTop(), 4);

    TKrata2 split;
    split.SetRows(-1);
    EXPECT_EQ(split.Rows(), 1);
}

TEST(KrataTest, TwoColumnsAtAWidthOrInHalves) {
    TKrata2 box;
    EXPECT_EQ(box.Cols(), 2);
    box.resize(300, 40);
    box.SetWidthA(120);
    box.SetRows(2);
    // The first column is a rectangle of its own, 120 wide and as high as the box, not a dividing
    // line as in the boxes of three and four columns. The row rule at 40 / 2 = 20 crosses both
    // columns.
    EXPECT_EQ(box.Shapes(),
              (std::vector<KrataShape>{Rect(0, 0, 300, 40), Rect(0, 0, 120, 40), Line(0, 20, 300, 20)}));
    // Equal columns overwrite the stored width with 300 / 2 = 150, so the earlier 120 is lost and
    // cannot come back when the setting is turned off.
    box.SetEqual(true);
    EXPECT_EQ(box.WidthA(), 150);
    EXPECT_EQ(box.Shapes().at(1), Rect(0, 0, 150, 40));
    // Turned off again, the width set by the halves stays.
    box.SetEqual(false);
    EXPECT_EQ(box.Shapes().at(1), Rect(0, 0, 150, 40));

    box.SetWidthA(-5);
    EXPECT_EQ(box.WidthA(), 150);
}

TEST(KrataTest, ThreeAndFourColumns) {
    TKrata3 three;
    EXPECT_EQ(three.size(), QSize(99, 46));
    EXPECT_EQ(three.Cols(), 3);
    three.resize(660, 40);
    three.SetWidthA(100);
    three.SetWidthB(50);
    // Each width is measured from the previous divider, not from the box's left edge: the second
    // line lies at 100 + 50 = 150.
    EXPECT_EQ(three.Shapes(),
              (std::vector<KrataShape>{Rect(0, 0, 660, 40), Line(100, 0, 100, 40), Line(150, 0, 150, 40)}));
    // 660 / 3 = 220 for each column, so the dividers are at 220 and 440 and both stored widths
    // become 220.
    three.SetEqual(true);
    EXPECT_EQ(three.Shapes(),
              (std::vector<KrataShape>{Rect(0, 0, 660, 40), Line(220, 0, 220, 40), Line(440, 0, 440, 40)}));
    EXPECT_EQ(three.WidthA(), 220);
    EXPECT_EQ(three.WidthB(), 220);

    TKrata4 four;
    EXPECT_EQ(four.size(), QSize(132, 46));
    four.resize(400, 30);
    four.SetWidthA(40);
    four.SetWidthB(60);
    four.SetWidthC(100);
    four.SetRows(2);
    // The dividers add up the widths: 40, then 40 + 60 = 100, then 100 + 100 = 200. The row rule
    // follows them in the list, at 30 / 2 = 15.
    EXPECT_EQ(four.Shapes(),
              (std::vector<KrataShape>{Rect(0, 0, 400, 30), Line(40, 0, 40, 30), Line(100, 0, 100, 30),
                                       Line(200, 0, 200, 30), Line(0, 15, 400, 15)}));
    four.SetEqual(true);
    // An equal column is 400 / 4 = 100, the same as the width C set above, so it is the third
    // divider moving from 200 to 300 that shows the new split.
    EXPECT_EQ(four.WidthC(), 100);
    EXPECT_EQ(four.Shapes().at(3), Line(300, 0, 300, 30));
}

TEST(KrataTest, AWidthIsKeptOnceItReachesTheControlsWidth) {
    TKrata3 box; // 99 wide
    box.SetWidthA(99);
    EXPECT_EQ(box.WidthA(), 99);
    box.SetWidthA(10); // the current width is no longer narrower than the control
    EXPECT_EQ(box.WidthA(), 99);
}

TEST(KrataTest, PaintsTheOutlineAndFillsWithTheBrush) {
    TKrata box;
    box.resize(40, 20);
    box.SetBrush(QBrush(Qt::white));
    // With no caption, no letter can cover the sampled pixel inside, which must show the brush.
    box.SetCaption(QString());
    const QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    // The outline's far corner is (40, 20), yet the last pixel drawn is (39, 19), the last one
    // inside the control.
    EXPECT_EQ(image.pixelColor(39, 19), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::white));
}

// A caption longer than its box wraps at word breaks: the room it takes grows by its lines,
// the layout inside keeps the controls below it, and no word is ever narrower than its box.
TEST(KrataTest, ALongCaptionWrapsAndTheControlsStayBelowIt) {
    TKrata box;
    box.SetCaption(QStringLiteral("6. Nastąpiła zmiana właściwości naczelnika urzędu skarbowego"));
    const int line = QFontMetrics(box.Font()).height();
    // The spare 40 pixels leave room for the margins, so at this width the caption fits on one
    // line.
    const int wide = QFontMetrics(box.Font()).horizontalAdvance(box.Caption()) + 40;
    EXPECT_EQ(box.CaptionHeight(wide), box.MargTop() + line + 1);
    // Only a lower bound, because breaking at words can leave lines partly empty and need more
    // than three.
    EXPECT_GE(box.CaptionHeight(wide / 3), box.MargTop() + 3 * line);
    EXPECT_LT(box.CaptionWordWidth(), wide / 3);

    auto* inside = new QVBoxLayout(&box);
    inside->setContentsMargins(4, 0, 4, 2);
    inside->setSpacing(0);
    // The layout takes ownership of this item, which reserves the caption's height above the
    // control for whatever width the layout is given.
    inside->addItem(new TKrataCaptionSpace(&box, 8));
    auto* control = new QLineEdit(&box);
    inside->addWidget(control);
    // The caption may not force its one-line width on the layout, or the box could never get
    // narrow enough to wrap.
    EXPECT_LE(inside->minimumSize().width(), box.CaptionWordWidth());
    for (const int width : {wide, wide / 3}) {
        // The geometry is set on the layout directly, so the box need not be shown or resized; the
        // height asked for the same width includes the wrapped lines.
        inside->setGeometry(QRect(0, 0, width, inside->totalHeightForWidth(width)));
        EXPECT_GE(control->y(), box.CaptionHeight(width)) << width;
    }
}

/*
 * Draws framed boxes by first listing their shapes and then painting the list. Each box works out
 * its shapes afresh from its current size, pen and settings at every paint, so a setter only
 * stores a value and asks for a repaint. A change to the caption, its margins or its font also
 * invalidates the layout, where TKrataCaptionSpace asks the box how much room the caption needs.
 * Measuring and painting share one font, one wrap width and one set of text flags, which keeps the
 * reserved room equal to the drawn text.
 */
#include "Krata.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace {
QBrush ButtonFace() {
    return QBrush(QApplication::palette().color(QPalette::Button), Qt::SolidPattern);
}

QPen DefaultPen() {
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    return pen;
}

// The frame every box starts with: x is the inset of the outline, w and h its extent.
struct Frame {
    int x, w, h;
};

// Insets the outline by half the pen so that the whole stroke stays inside the control: 66 pixels
// wide with a pen of 3 gives x 1 and w 64. A pen of width 0 is still drawn one pixel wide, so its
// extent is reduced to that of a pen of 1.
Frame FrameOf(const QPen& pen, const QWidget* control) {
    const int p = pen.width();
    Frame f{p / 2, control->width() - p + 1, control->height() - p + 1};
    if (p == 0) {
        --f.w;
        --f.h;
    }
    return f;
}

// Needs rows of at least 1, which the setters ensure. The division drops the remainder into the
// last row: height 46 in 3 rows puts rules 15 and 30 below the inset x.
void AddRowRules(std::vector<KrataShape>& shapes, int rows, int height, int x, int right) {
    const int h = height / rows;
    for (int i = 1; i < rows; ++i)
        shapes.push_back({KrataShape::Kind::Line, {x, x + i * h}, {right, x + i * h}, {}});
}

// A caption wraps at word breaks (its box is never narrower than its longest word).
constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

void Paint(QWidget* control, const std::vector<KrataShape>& shapes, const QPen& pen, const QBrush& brush,
           const QFont* font, int room) {
    QPainter painter(control);
    painter.setPen(pen);
    painter.setBrush(brush);
    if (font != nullptr)
        painter.setFont(*font);
    for (const KrataShape& s : shapes) {
        switch (s.kind) {
        case KrataShape::Kind::Rectangle:
            // drawRect reaches one pixel beyond the width it is given, so 1 is taken off to keep
            // the outline inside the outer corner: 0 to 66 is drawn on pixels 0 to 65 with a pen
            // of 1.
            painter.drawRect(s.from.x(), s.from.y(), s.to.x() - s.from.x() - 1, s.to.y() - s.from.y() - 1);
            break;
        case KrataShape::Kind::Line:
            painter.drawLine(s.from, s.to);
            break;
        case KrataShape::Kind::Text:
            // The caption gets a ground in the brush colour, which hides a row rule running behind
            // it. The mode is set back because it would also fill the gaps of a dashed pen.
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(brush.color());
            painter.drawText(QRect(s.from, QSize(room, control->height())), CaptionFlags, s.text);
            painter.setBackgroundMode(Qt::TransparentMode);
            break;
        }
    }
}
} // namespace

// TKrataBase

TKrataBase::TKrataBase(QWidget* parent) : QWidget(parent), pen_(DefaultPen()), brush_(ButtonFace()) {}

void TKrataBase::SetPen(const QPen& pen) {
    pen_ = pen;
    StyleChanged();
}

void TKrataBase::SetBrush(const QBrush& brush) {
    brush_ = brush;
    StyleChanged();
}

void TKrataBase::paintEvent(QPaintEvent*) {
    Paint(this, Shapes(), pen_, brush_, CaptionFont(), TextRoom());
}

// TKrata

TKrata::TKrata(QWidget* parent) : TKrataBase(parent), font_(QApplication::font()) {
    resize(66, 46);
}

void TKrata::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    CaptionChanged();
    update();
}

// The layout inside the box drops its cached sizes and measures the caption again, and
// updateGeometry tells the layout around the box. A box whose controls are placed by hand has no
// layout.
void TKrata::CaptionChanged() {
    if (layout() != nullptr)
        layout()->invalidate();
    updateGeometry();
}

int TKrata::CaptionRoom(int width) const {
    const int x = Pen().width() / 2;
    return std::max(width - 2 * (x + marg_[0]), 1);
}

int TKrata::CaptionWordWidth() const {
    if (caption_.isEmpty())
        return 0;
    const QFontMetrics metrics(font_);
    int word = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& w : caption_.split(blanks, Qt::SkipEmptyParts))
        word = std::max(word, metrics.horizontalAdvance(w));
    // Adds the margins on both sides back to the word: a box 66 wide with pen 1 and margin 6 has
    // room for 54, so a word of 40 needs a box of 52.
    return word + width() - CaptionRoom(width());
}

int TKrata::CaptionHeight(int width) const {
    const int x = Pen().width() / 2;
    if (caption_.isEmpty())
        return x + marg_[1];
    const QFontMetrics metrics(font_);
    // The height given is large enough not to limit the wrapped text, so only the width shapes the
    // result. A text 30 high with pen 1 and top margin 1 takes 32 in all.
    const QRect text = metrics.boundingRect(QRect(0, 0, CaptionRoom(width), 1 << 20), CaptionFlags, caption_);
    return x + marg_[1] + std::max(text.height(), metrics.height()) + 1;
}

void TKrata::SetRows(int rows) {
    if (rows > 0 && rows != rows_) {
        rows_ = rows;
        update();
    }
}

void TKrata::SetMarg(int index, int value) {
    if (index < 0 || index > 1 || value <= 0 || value == marg_[index])
        return;
    marg_[index] = value;
    CaptionChanged();
    update();
}

void TKrata::SetFont(const QFont& font) {
    font_ = font;
    CaptionChanged();
    StyleChanged();
}

std::vector<KrataShape> TKrata::Shapes() const {
    const Frame f = FrameOf(Pen(), this);
    std::vector<KrataShape> shapes{{KrataShape::Kind::Rectangle, {f.x, f.x}, {f.x + f.w, f.x + f.h}, {}}};
    AddRowRules(shapes, rows_, height(), f.x, f.w);
    // Comes last so that the caption's ground covers the rules already drawn.
    shapes.push_back({KrataShape::Kind::Text, {f.x + marg_[0], f.x + marg_[1]}, {}, caption_});
    return shapes;
}

// TKrata2

TKrata2::TKrata2(QWidget* parent) : TKrata2(parent, 2, 66) {}

TKrata2::TKrata2(QWidget* parent, int cols, int width) : TKrataBase(parent), cols_(cols) {
    resize(width, 46);
}

void TKrata2::SetRows(int rows) {
    if (rows > 0 && rows != rows_) {
        rows_ = rows;
        update();
    }
}

bool TKrata2::StoreWidth(int& field, int width) {
    if (width == field || width < 0 || field >= this->width())
        return false;
    field = width;
    update();
    return true;
}

void TKrata2::SetWidthA(int width) {
    StoreWidth(widthA_, width);
}

void TKrata2::SetEqual(bool equal) {
    if (equal == equal_)
        return;
    equal_ = equal;
    if (equal) {
        SetWidthA(width() / 2);
        // SetWidthA may store nothing and then asks for no repaint: in a box narrowed to 30 a held
        // width of 33 is refused, yet the split drawn moves to 15.
        update();
    }
}

std::vector<KrataShape> TKrata2::Shapes() const {
    const Frame f = FrameOf(Pen(), this);
    std::vector<KrataShape> shapes{{KrataShape::Kind::Rectangle, {f.x, f.x}, {f.x + f.w, f.x + f.h}, {}}};
    AddColumns(shapes, f.x, f.h);
    AddRowRules(shapes, rows_, height(), f.x, width());
    return shapes;
}

// The divider is the right side of a second rectangle laid over the frame's left part; a split at
// 33 draws it on pixel 32 with a pen of 1. Equal halves follow the current width, not widthA_.
void TKrata2::AddColumns(std::vector<KrataShape>& shapes, int x, int h) const {
    const int split = equal_ ? width() / 2 : widthA_;
    shapes.push_back({KrataShape::Kind::Rectangle, {x, x}, {split, x + h}, {}});
}

// TKrata3

TKrata3::TKrata3(QWidget* parent) : TKrata3(parent, 3, 99) {}

TKrata3::TKrata3(QWidget* parent, int cols, int width) : TKrata2(parent, cols, width) {}

void TKrata3::SetEqual(bool equal) {
    if (equal == equal3_)
        return;
    equal3_ = equal;
    if (equal) {
        SetWidthA(width() / Cols());
        SetWidthB(width() / Cols());
        update();
    }
}

void TKrata3::AddColumns(std::vector<KrataShape>& shapes, int x, int h) const {
    if (EqualParts()) {
        // The last column takes what the division leaves: 100 in three parts gives 33, 33 and 34.
        const int c = width() / Cols();
        for (int i = 1; i < Cols(); ++i)
            shapes.push_back({KrataShape::Kind::Line, {x + i * c, x}, {x + i * c, h}, {}});
        return;
    }
    // Splits holds widths, not positions, so they are summed: 33 and 33 put lines at 33 and 66,
    // and the last column takes the rest.
    int at = 0;
    for (int w : Splits()) {
        at += w;
        shapes.push_back({KrataShape::Kind::Line, {at, x}, {at, h}, {}});
    }
}

// TKrata4

TKrata4::TKrata4(QWidget* parent) : TKrata3(parent, 4, 132) {}

// Sets the widths that Splits hands to the drawing inherited from TKrata3; the fourth column has
// no width of its own.
void TKrata4::SetEqual(bool equal) {
    if (equal == equal4_)
        return;
    equal4_ = equal;
    if (equal) {
        SetWidthA(width() / Cols());
        SetWidthB(width() / Cols());
        SetWidthC(width() / Cols());
        update();
    }
}

// TKrataCaptionSpace

TKrataCaptionSpace::TKrataCaptionSpace(const TKrata* box, int sides)
    : QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), box_(box), sides_(sides) {}

QSize TKrataCaptionSpace::minimumSize() const {
    // The longest word of the caption, so that only a word too long for any box is broken.
    const int wide = std::max(box_->CaptionWordWidth() - sides_, 0);
    return {wide, heightForWidth(wide)};
}

QSize TKrataCaptionSpace::sizeHint() const {
    return minimumSize();
}

int TKrataCaptionSpace::heightForWidth(int itemWidth) const {
    // The box measures by its full width, so the margins are added back. It is read at each call
    // and must live as long as the layout uses this item.
    return box_->CaptionHeight(itemWidth + sides_);
}

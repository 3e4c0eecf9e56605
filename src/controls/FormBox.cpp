/*
 * Measures and paints a check box whose caption may take several lines. The layout asks for a
 * height at a given width, which CaptionHeight finds by wrapping the text in the room Indent
 * leaves; paintEvent uses the same measure to choose between a centred line and a block starting
 * at the top.
 */
#include "FormBox.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {
constexpr int CaptionFlags = Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

TFormBox::TFormBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    // Narrower than the caption's line when the room asks for it: the caption then wraps.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TFormBox::Indent() const {
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

int TFormBox::CaptionHeight(int width) const {
    // The width is kept at 1 or more when the box is narrower than its indent, and the height is
    // in effect unlimited. The 2 pixels held back make the measure slightly stricter than the
    // painting.
    const QRect room(0, 0, std::max(width - Indent() - 2, 1), 1 << 20);
    return fontMetrics().boundingRect(room, CaptionFlags, text()).height();
}

QSize TFormBox::minimumSizeHint() const {
    // The longest word of the caption on a line beside the square.
    int word = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& w : text().split(blanks, Qt::SkipEmptyParts))
        word = std::max(word, fontMetrics().horizontalAdvance(w));
    // The 2 pixels are those CaptionHeight takes off again, so the longest word just fits.
    const int width = text().isEmpty() ? QCheckBox::minimumSizeHint().width() : Indent() + word + 2;
    return {width, heightForWidth(width)};
}

int TFormBox::heightForWidth(int width) const {
    const int line = QCheckBox::sizeHint().height();
    if (text().isEmpty())
        return line;
    // The style's own padding is kept around the wrapped text: with a line of 24, a font height of
    // 16 and a caption 48 high, the result is 56.
    return std::max(line, line - fontMetrics().height() + CaptionHeight(width));
}

void TFormBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Without its text the style draws the square alone; the caption is painted separately below,
    // as it may wrap.
    option.text.clear();
    const bool oneLine = CaptionHeight(width()) <= fontMetrics().height();
    if (!oneLine) // the square beside the first line
        option.rect.setHeight(QCheckBox::sizeHint().height());
    painter.drawControl(QStyle::CE_CheckBox, option);
    option.text = caption;
    const QRect text = QRect(Indent(), 0, width() - Indent(), height());
    painter.setPen(palette().color(foregroundRole()));
    const int vertical = oneLine ? Qt::AlignVCenter : Qt::AlignTop;
    const int top = oneLine ? 0 : (QCheckBox::sizeHint().height() - fontMetrics().height()) / 2;
    painter.drawText(text.adjusted(0, top, 0, 0), CaptionFlags | vertical, caption);
}

bool TFormBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

#include "ReportCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

int ReportCanvas::XPos(double mm) const {
    return static_cast<int>(std::lround(mm * dpiX_ / 25.4));
}

int ReportCanvas::YPos(double mm) const {
    return static_cast<int>(std::lround(mm * dpiY_ / 25.4));
}

QStringList ReportCanvas::WrapLines(int width, const QString& text) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        do {
            // The longest beginning that fits, at least one character; back to its last
            // blank when the line ends inside a word.
            qsizetype n = 1;
            while (n < rest.size() && TextWidth(rest.left(n + 1).trimmed()) <= width)
                ++n;
            if (n < rest.size() && !rest[n].isSpace()) {
                const qsizetype blank = rest.left(n).lastIndexOf(QLatin1Char(' '));
                if (blank > 0)
                    n = blank;
            }
            lines << rest.left(n).trimmed();
            rest = rest.mid(n).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

int ReportCanvas::LinesFitting(int y, int bottom) {
    // A line may end a pixel below the bottom, as the device rounds it.
    const int h = TextHeight(QStringLiteral("0"));
    return h > 0 ? std::max(0, (bottom + 1 - y) / h) : 0;
}

int ReportCanvas::InkTop(const QString&) {
    return 1;
}

PainterCanvas::PainterCanvas(QPainter& painter)
    : ReportCanvas(painter.device()->logicalDpiX(), painter.device()->logicalDpiY()), painter_(painter) {}

void PainterCanvas::Apply() {
    QFont font(Font.Name);
    font.setPointSize(Font.Size);
    font.setBold(Font.Bold);
    if (painter_.font() != font)
        painter_.setFont(font);
    // A pen of one device pixel is drawn as the thinnest line the device shows.
    QPen pen(Pen.Color);
    pen.setWidth(Pen.Width <= 1 ? 0 : Pen.Width);
    pen.setCosmetic(Pen.Width <= 1);
    painter_.setPen(pen);
    painter_.setBrush(Brush.Clear ? QBrush(Qt::NoBrush) : QBrush(Brush.Color));
}

int PainterCanvas::TextWidth(const QString& text) {
    Apply();
    return painter_.fontMetrics().horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString&) {
    Apply();
    return painter_.fontMetrics().height();
}

int PainterCanvas::InkTop(const QString& text) {
    if (text.isEmpty())
        return 0;
    Apply();
    const QFontMetrics metrics = painter_.fontMetrics();
    return metrics.ascent() + metrics.tightBoundingRect(text).top();
}

void PainterCanvas::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty())
        return;
    Apply();
    const QFontMetrics metrics = painter_.fontMetrics();
    if (!Brush.Clear)
        painter_.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), Brush.Color);
    painter_.setPen(Font.Color);
    painter_.drawText(x, y + metrics.ascent(), text);
}

void PainterCanvas::TextWrapped(int x, int y, int width, int bottom, const QString& text) {
    const QStringList lines = WrapLines(width, text);
    const qsizetype shown = std::min<qsizetype>(lines.size(), LinesFitting(y, bottom));
    Apply();
    painter_.setPen(Font.Color);
    const QFontMetrics metrics = painter_.fontMetrics();
    for (qsizetype i = 0; i < shown; ++i)
        painter_.drawText(x, y + static_cast<int>(i) * metrics.height() + metrics.ascent(), lines[i]);
}

QStringList PainterCanvas::WrapLines(int width, const QString& text) {
    Apply();
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, painter_.font(), painter_.device());
        // A word longer than the line is broken where the line ends, not let run past it.
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
    Apply();
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
    Apply();
    if (!Brush.Clear)
        painter_.fillRect(left, top, right - left, bottom - top, Brush.Color);
    painter_.setBrush(Qt::NoBrush);
    // The frame runs along the place's four edges, the right and bottom ones on the first
    // pixel after it: a neighbour's frame meets it on the same line, so that the line two
    // boxes share is drawn once rather than as two lines a device pixel apart.
    painter_.drawRect(left, top, right - left, bottom - top);
}

void PainterCanvas::FillRect(int left, int top, int right, int bottom) {
    if (Brush.Clear)
        return;
    painter_.fillRect(left, top, right - left, bottom - top, Brush.Color);
}

#pragma once

// A canvas with fixed metrics for placement tests: 10 device pixels to the millimetre,
// every character as wide as the font's size in points and every line twice as high. It
// records what is drawn, each call with its place in the drawing order.

#include "reports/ReportCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QTextLayout>
#include <algorithm>
#include <vector>

struct DrawnText {
    int X, Y;
    QString Text;
    ReportFont Font;
    ReportBrush Brush;
    int Order;
};

struct DrawnLine {
    int X1, Y1, X2, Y2;
    int Order;
};

struct DrawnRect {
    int Left, Top, Right, Bottom;
    ReportBrush Brush;
    bool Framed; // a rectangle with its frame; false for a fill alone
    int Order;
};

class RecordingCanvas : public ReportCanvas {
public:
    RecordingCanvas() : ReportCanvas(254, 254) {}

    std::vector<DrawnText> Texts;
    std::vector<DrawnLine> Lines;
    std::vector<DrawnRect> Rects;

    int TextWidth(const QString& text) override { return static_cast<int>(text.size()) * Font.Size; }
    int TextHeight(const QString&) override { return 2 * Font.Size; }
    void TextOut(int x, int y, const QString& text) override {
        Texts.push_back({x, y, text, Font, Brush, ++order_});
    }
    void TextWrapped(int x, int y, int, int, const QString& text) override {
        Texts.push_back({x, y, text, Font, Brush, ++order_});
    }
    void Line(int x1, int y1, int x2, int y2) override { Lines.push_back({x1, y1, x2, y2, ++order_}); }
    void Rectangle(int left, int top, int right, int bottom) override {
        Rects.push_back({left, top, right, bottom, Brush, true, ++order_});
    }
    void FillRect(int left, int top, int right, int bottom) override {
        Rects.push_back({left, top, right, bottom, Brush, false, ++order_});
    }

    // The texts written, blanks left out, in drawing order.
    QStringList Written() const {
        QStringList out;
        for (const DrawnText& t : Texts)
            if (!t.Text.trimmed().isEmpty())
                out << t.Text;
        return out;
    }
    const DrawnText* Find(const QString& text) const {
        for (const DrawnText& t : Texts)
            if (t.Text == text)
                return &t;
        return nullptr;
    }

private:
    int order_ = 0;
};

// A recording canvas that measures every text in the font it is written in, as the
// system's fonts for Arial set it at the canvas's 254 dpi, and records a wrapped text line
// by line where the painter's canvas writes each line: placement tests see the texts as
// wide and as high as on paper.
class MeasuringCanvas : public RecordingCanvas {
public:
    int TextWidth(const QString& text) override { return Metrics(Font).horizontalAdvance(text); }
    int TextHeight(const QString&) override { return Metrics(Font).height(); }
    void TextWrapped(int x, int y, int width, int bottom, const QString& text) override {
        const QStringList lines = WrapLines(width, text);
        const int shown = std::min(static_cast<int>(lines.size()), LinesFitting(y, bottom));
        for (int i = 0; i < shown; ++i)
            TextOut(x, y + i * TextHeight(lines[i]), lines[i]);
    }
    // The lines as the painter's canvas breaks them.
    QStringList WrapLines(int width, const QString& text) override {
        QStringList lines;
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, QtFont(Font));
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            }
            layout.endLayout();
        }
        return lines;
    }

    static int LineHeight(const ReportFont& f) { return Metrics(f).height(); }
    // The line a text takes: its advance by the font's height, from its top-left corner.
    static QRect LineBox(const DrawnText& t) {
        const QFontMetrics metrics = Metrics(t.Font);
        return {t.X, t.Y, metrics.horizontalAdvance(t.Text), metrics.height()};
    }
    // Where its letters put ink, accents and descenders included.
    static QRect InkBox(const DrawnText& t) {
        const QFontMetrics metrics = Metrics(t.Font);
        return metrics.tightBoundingRect(t.Text).translated(t.X, t.Y + metrics.ascent());
    }
    // Where the text's ink begins below its line's top, as the painter's canvas measures it.
    int InkTop(const QString& text) override {
        const QFontMetrics metrics = Metrics(Font);
        return text.isEmpty() ? 0 : metrics.ascent() + metrics.tightBoundingRect(text).top();
    }

private:
    static QFont QtFont(const ReportFont& f) {
        QFont font(f.Name);
        font.setPixelSize(std::max(1, static_cast<int>(f.Size * 254.0 / 72 + 0.5)));
        font.setBold(f.Bold);
        return font;
    }
    static QFontMetrics Metrics(const ReportFont& f) { return QFontMetrics(QtFont(f)); }
};

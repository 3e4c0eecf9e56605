#pragma once

// A canvas with fixed metrics for placement tests: 10 device pixels to the millimetre,
// every character as wide as the font's size in points and every line twice as high. It
// records what is drawn, each call with its place in the drawing order.

#include "reports/ReportCanvas.h"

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

#pragma once

// What the report components draw on: a canvas in device pixels with the printer's
// resolution, a pen, a brush, a font, text at a point (its top-left corner) and the
// measures of a text. PainterCanvas draws on a QPainter (the preview, the printer, a PDF
// or an image); tests draw on a recording canvas with fixed metrics.

#include <QColor>
#include <QString>
#include <QStringList>

class QPainter;

// A font as the components keep it: family, size in points, bold, colour.
struct ReportFont {
    QString Name = QStringLiteral("Arial");
    int Size = 11;
    bool Bold = false;
    QColor Color = Qt::black;

    bool operator==(const ReportFont&) const = default;
};

// The brush that fills rectangles and the background of opaque text.
struct ReportBrush {
    QColor Color = Qt::white;
    bool Clear = false; // nothing is filled

    bool operator==(const ReportBrush&) const = default;
};

struct ReportPen {
    QColor Color = Qt::black;
    int Width = 1; // device pixels

    bool operator==(const ReportPen&) const = default;
};

class ReportCanvas {
public:
    ReportCanvas(double dpiX, double dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}
    virtual ~ReportCanvas() = default;
    ReportCanvas(const ReportCanvas&) = delete;
    ReportCanvas& operator=(const ReportCanvas&) = delete;

    // A report position in millimetres as device pixels from the paper's top-left corner.
    int XPos(double mm) const;
    int YPos(double mm) const;
    double DpiX() const { return dpiX_; }
    double DpiY() const { return dpiY_; }

    // False while a report only counts its pages: the components draw nothing then.
    bool FinalPass = true;

    ReportFont Font;
    ReportBrush Brush;
    ReportPen Pen;

    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    // How far below the top of its line the text's ink begins: less than the font's
    // ascent above its cap height, negative where accents over capitals ("Ż", "Ó") rise
    // above the line. A canvas that does not measure ink gives 1 (no rise).
    virtual int InkTop(const QString& text);
    // The text with its top-left corner at (x, y), on the brush's colour unless the brush
    // is clear.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // A text broken into lines at blanks to fit `width`, from (x, y) down; cut at `bottom`.
    virtual void TextWrapped(int x, int y, int width, int bottom, const QString& text) = 0;
    // The lines TextWrapped writes of the text, blanks at their ends left out: each line
    // break of the text begins a line, a line ends at its last blank that fits `width`, and
    // a word longer than the line is broken where the line ends. Measured by TextWidth.
    virtual QStringList WrapLines(int width, const QString& text);
    // How many lines of the current font TextWrapped writes from y before it cuts at `bottom`.
    int LinesFitting(int y, int bottom);
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Filled with the brush and framed with the pen; right and bottom are outside it.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Filled with the brush, no frame.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;

private:
    double dpiX_;
    double dpiY_;
};

// The canvas of a QPainter whose device has the given resolution; positions are device
// pixels from the top-left corner of the paper.
class PainterCanvas : public ReportCanvas {
public:
    explicit PainterCanvas(QPainter& painter);

    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    int InkTop(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void TextWrapped(int x, int y, int width, int bottom, const QString& text) override;
    QStringList WrapLines(int width, const QString& text) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;

private:
    void Apply();
    QPainter& painter_;
};

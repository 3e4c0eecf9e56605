#pragma once

// A canvas that records what a page does, with fixed metrics: every character is CharWidth
// pixels wide and a line LineHeight pixels high. At 254 dpi a millimetre is 10 pixels, so
// the places read straight off the coordinate tables. A canvas can be told to fail at
// the first text that contains a given string, or when a job begins.

#include "overprint/OverprintPage.h"
#include "platform/PrinterCanvas.h"
#include "support/DmFixture.h"
#include "support/QtPrinters.h"

#include <QList>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

struct Drawn {
    int X = 0, Y = 0;
    QString Text;
    bool operator==(const Drawn&) const = default;
};

inline void PrintTo(const Drawn& d, std::ostream* os) {
    *os << '"' << d.Text.toStdString() << "\" at " << d.X << '/' << d.Y;
}

inline void PrintTo(const CutValue& c, std::ostream* os) {
    *os << "position " << c.Position << ": " << c.Shown << " of " << c.Total;
}

class RecordingCanvas : public PrinterCanvas {
public:
    static constexpr int CharWidth = 7, LineHeight = 40;

    int Dpi = 254, DpiDown = 254;
    std::optional<QPoint> Offset = QPoint(0, 0);
    bool Cuts = true;       // what is drawn outside the printable area is lost, as on paper
    QString FailAt;         // a text containing this fails to print
    bool FailBegin = false; // the printer refuses the job

    // What happened, in order: "portrait", "begin <title>", "font <name> <size>", "end",
    // "abort"; the texts are in Texts.
    QStringList Events;
    std::vector<Drawn> Texts;

    int DpiX() const override { return Dpi; }
    int DpiY() const override { return DpiDown; }
    std::optional<QPoint> UnprintableOffset() const override { return Offset; }
    bool MarginCuts() const override { return Cuts; }
    void SetPortrait() override { Events << QStringLiteral("portrait"); }
    void BeginJob(const QString& title) override {
        if (FailBegin)
            throw PrintError(QStringLiteral("odmowa drukarki"));
        Events << QStringLiteral("begin ") + title;
    }
    void EndJob() override { Events << QStringLiteral("end"); }
    void AbortJob() override { Events << QStringLiteral("abort"); }
    void SetFont(const QString& name, int pointSize) override {
        Events << QStringLiteral("font %1 %2").arg(name).arg(pointSize);
    }
    void TextOut(int x, int y, const QString& text) override {
        if (!FailAt.isEmpty() && text.contains(FailAt))
            throw std::runtime_error("the canvas failed");
        Texts.push_back({x, y, text});
    }
    int TextWidth(const QString& text) const override { return CharWidth * static_cast<int>(text.size()); }
    int TextHeight(const QString&) const override { return LineHeight; }

    // The texts drawn, joined: what a test reads where the places do not matter.
    QStringList Words() const {
        QStringList words;
        for (const Drawn& d : Texts)
            words << d.Text;
        return words;
    }
};

// A recording canvas whose characters widen and whose lines grow with the font: a character
// is WidthPerPoint pixels wide for each point of the font (at 254 dpi a character of an
// 11-point font is 1.1 mm for one), a line four pixels high for each (4.4 mm at 11 points).
// It keeps the size each text was drawn at.
class SizedCanvas : public RecordingCanvas {
public:
    int WidthPerPoint = 1;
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
    int TextWidth(const QString& text) const override {
        return WidthPerPoint * Size * static_cast<int>(text.size());
    }
    int TextHeight(const QString&) const override { return 4 * Size; }
};

// A data module (the margins live in the database) and a recording canvas in place of the
// printer.
class CanvasFixture : public DmFixture {
protected:
    void SetUp() override {
        DmFixture::SetUp();
        scoped_ = std::make_unique<ScopedCanvas>(canvas);
    }
    void TearDown() override {
        scoped_.reset();
        DmFixture::TearDown();
    }

    RecordingCanvas canvas;

private:
    std::unique_ptr<ScopedCanvas> scoped_;
};

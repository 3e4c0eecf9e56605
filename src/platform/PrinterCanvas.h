#pragma once

// The surface an overprint page is drawn on: a printer's resolution and unprintable
// offset, one print job with a title, a font, and text placed at a device pixel with the
// top-left corner of its first character cell at that point. PrinterCanvas is the real
// one: a QPrinter (a system printer or a PDF file) painted through a QPainter. Tests put
// a recording canvas with fixed metrics in its place.
//
// A job is begun, then ended or aborted, once: an aborted job sends nothing, so no half
// printed official form comes out of the printer.

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

class QPrinter;

// A printer that refuses a job. The message is the one the user sees.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

class PrinterCanvas {
public:
    virtual ~PrinterCanvas() = default;

    // Dots per inch across and down.
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    // Where the printable area begins, in device pixels from the corner of the sheet;
    // nothing when the printer does not say.
    virtual std::optional<QPoint> UnprintableOffset() const = 0;
    virtual void SetPortrait() = 0;

    virtual void BeginJob(const QString& title) = 0;
    virtual void EndJob() = 0;
    virtual void AbortJob() = 0;

    // The font of what follows: a family at a size in points, no style.
    virtual void SetFont(const QString& name, int pointSize) = 0;
    // The text with the top-left corner of its first character cell at (x, y), in device
    // pixels from the corner of the printable area.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    virtual int TextWidth(const QString& text) const = 0;
    // The height of a line of the current font.
    virtual int TextHeight(const QString& text) const = 0;
};

// A QPrinter as a canvas. The printer's page layout gives the offset of its printable
// area; a job paints through one QPainter from BeginJob to EndJob. Aborting a job that
// the printer cannot take back (a PDF file) removes the file it was writing.
class QtPrinterCanvas : public PrinterCanvas {
public:
    explicit QtPrinterCanvas(QPrinter& printer);
    ~QtPrinterCanvas() override;
    QtPrinterCanvas(const QtPrinterCanvas&) = delete;
    QtPrinterCanvas& operator=(const QtPrinterCanvas&) = delete;

    int DpiX() const override;
    int DpiY() const override;
    std::optional<QPoint> UnprintableOffset() const override;
    void SetPortrait() override;
    void BeginJob(const QString& title) override;
    void EndJob() override;
    void AbortJob() override;
    void SetFont(const QString& name, int pointSize) override;
    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;

private:
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    int ascent_ = 0; // of the font, on this printer
};

// The printer of every overprint page of the run: the system's default printer until the
// print dialog (or a test) points it at another printer or at a PDF file.
QPrinter& CurrentPrinter();

#pragma once

// The surface an overprint page is drawn on: a printer's resolution and unprintable
// offset, one print job with a title, a font, and text placed at a device pixel with the
// top-left corner of its first character cell at that point. PrinterCanvas is the real
// one: a QPrinter (a system printer or a PDF file) painted through a QPainter. Tests put
// a recording canvas with fixed metrics in its place.
//
// A job is begun, then ended or aborted, once: an aborted job sends nothing, so no half
// printed official form comes out of the printer.
//
// A system printer takes every job as it ends: the sheets of a pre-printed form are fed
// one by one. A PDF file would keep only the last of them, so while a PrintDocument is
// open the jobs on its printer become the sheets of one document, written as a whole when
// the document is committed.

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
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
    // The width of the printable area in device pixels; nothing when the printer does not
    // say.
    virtual std::optional<int> PrintableWidth() const { return std::nullopt; }
    // Whether what is drawn outside the printable area is lost, as it is on a printer's
    // paper; a PDF file's page holds the whole sheet, its margins too.
    virtual bool MarginCuts() const { return true; }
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

class PrintDocument;

// A QPrinter as a canvas. The printer's page layout gives the offset of its printable
// area; a job paints one sheet of the printer's document: of the PrintDocument open on
// the printer, or else of a document of its own that holds this one sheet.
class QtPrinterCanvas : public PrinterCanvas {
public:
    explicit QtPrinterCanvas(QPrinter& printer);
    ~QtPrinterCanvas() override;
    QtPrinterCanvas(const QtPrinterCanvas&) = delete;
    QtPrinterCanvas& operator=(const QtPrinterCanvas&) = delete;

    int DpiX() const override;
    int DpiY() const override;
    std::optional<QPoint> UnprintableOffset() const override;
    std::optional<int> PrintableWidth() const override;
    bool MarginCuts() const override;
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
    std::unique_ptr<PrintDocument> own_; // the document of a job printed on its own
    PrintDocument* document_ = nullptr;  // the document of the job in progress
    QPainter* painter_ = nullptr;        // the job's painter, the document's
    QFont font_;
    int ascent_ = 0; // of the font, on this printer
};

// The print jobs of one command on one printer. On a system printer every sheet is a job
// of its own, begun, then ended or aborted. On a PDF file the sheets are the pages of one
// document in the order printed: they are written to a temporary file beside the target,
// which takes the target's place only when the document is committed. A sheet that fails
// discards the whole document, and so does a document that goes uncommitted: the target
// is then left as it was, never holding a part of the sheets.
class PrintDocument {
public:
    // The title names the PDF document; a system printer's jobs are named by their sheets.
    PrintDocument(QPrinter& printer, const QString& title);
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // The sheets printed so far are kept: a PDF file is written in the target's place.
    // Nothing printed leaves the target untouched.
    void Commit();

    // One sheet, as a canvas's job paints it.
    QPainter& BeginSheet(const QString& jobTitle);
    void EndSheet();
    void AbortSheet();

    // The document open on the printer, the one opened last; nullptr when there is none.
    static PrintDocument* OpenOn(const QPrinter& printer);

private:
    void Discard();

    QPrinter& printer_;
    QString title_;
    QString file_;    // the PDF file it writes; empty for a system printer
    QString partial_; // where the sheets of a PDF go until the document is committed
    std::unique_ptr<QPainter> painter_;
    PrintDocument* outer_; // the document open before this one
};

// Where a printer sends what it prints.
struct PrintTarget {
    enum class Kind { None, Printer, File };
    Kind Type = Kind::None; // None: no printer installed, or none chosen
    QString Name;           // the printer's name, the file's path
};
PrintTarget TargetOf(const QPrinter& printer);

// The target as the print dialog names it: the printer, the file, or why there is none.
QString TargetName(const QPrinter& printer);

// Points the printer at a PDF file.
void PrintToFile(QPrinter& printer, const QString& path);

// The names of the system's printers; tests put a list of their own in place.
using PrinterListFunction = std::function<QStringList()>;
QStringList InstalledPrinters();
// Replaces the list (an empty function restores the system's); returns the one replaced.
PrinterListFunction SetInstalledPrinters(PrinterListFunction list);

// A PDF file chosen as the printer serves one command: when the guard goes, a printer that
// was pointed at another file since the guard was made points where it did before, so the
// next declaration does not silently go into (and over) the same file.
class FileTargetGuard {
public:
    explicit FileTargetGuard(QPrinter& printer);
    ~FileTargetGuard();
    FileTargetGuard(const FileTargetGuard&) = delete;
    FileTargetGuard& operator=(const FileTargetGuard&) = delete;

private:
    QPrinter& printer_;
    int format_;
    QString printerName_;
    QString fileName_;
};

// The printer of every overprint page of the run: the system's default printer until the
// print dialog (or a test) points it at another printer or at a PDF file.
QPrinter& CurrentPrinter();

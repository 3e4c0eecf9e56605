/*
 * Paints overprint sheets on a QPrinter and puts a PDF at its target only when it is complete.
 * BeginJob looks for an open document on its printer, or makes its own, and draws with the painter
 * that BeginSheet returns; EndJob ends the sheet and commits the document if it is the job's own.
 * A system printer gets a painter per sheet, while the pages of a PDF share one painter on a
 * temporary file that Commit renames. The open documents, the printer list and the current printer
 * are state shared by the whole program.
 */
#include "PrinterCanvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The documents open, the last opened first.
PrintDocument* openDocuments = nullptr;

PrinterListFunction installedPrinters;

QString NoPrinterMessage() {
    return InstalledPrinters().isEmpty()
               ? QStringLiteral("Nie udało się rozpocząć wydruku: brak zainstalowanej drukarki. "
                                "Nadruk można zapisać do pliku PDF.")
               : QStringLiteral("Nie udało się rozpocząć wydruku: nie wybrano drukarki.");
}

QString FileFailureMessage(const QString& file) {
    return QStringLiteral("Nie udało się zapisać wydruku do pliku %1").arg(QDir::toNativeSeparators(file));
}

// The path goes over as UTF-16, so letters outside ASCII don't depend on a narrow encoding.
std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::path(file.toStdU16String());
}

} // namespace

QtPrinterCanvas::QtPrinterCanvas(QPrinter& printer) : printer_(printer) {}

QtPrinterCanvas::~QtPrinterCanvas() {
    if (document_)
        AbortJob();
}

int QtPrinterCanvas::DpiX() const {
    return printer_.logicalDpiX();
}

int QtPrinterCanvas::DpiY() const {
    return printer_.logicalDpiY();
}

std::optional<QPoint> QtPrinterCanvas::UnprintableOffset() const {
    if (!printer_.isValid())
        return std::nullopt;
    if (printer_.fullPage())
        return QPoint(0, 0);
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).topLeft();
}

std::optional<int> QtPrinterCanvas::PrintableWidth() const {
    if (!printer_.isValid())
        return std::nullopt;
    const QPageLayout layout = printer_.pageLayout();
    return (printer_.fullPage() ? layout.fullRectPixels(printer_.resolution())
                                : layout.paintRectPixels(printer_.resolution()))
        .width();
}

bool QtPrinterCanvas::MarginCuts() const {
    return TargetOf(printer_).Type != PrintTarget::Kind::File;
}

void QtPrinterCanvas::SetPortrait() {
    printer_.setPageOrientation(QPageLayout::Portrait);
}

void QtPrinterCanvas::BeginJob(const QString& title) {
    PrintDocument* document = PrintDocument::OpenOn(printer_);
    if (document == nullptr) {
        own_ = std::make_unique<PrintDocument>(printer_, title);
        document = own_.get();
    }
    try {
        painter_ = &document->BeginSheet(title);
    } catch (...) {
        own_.reset();
        throw;
    }
    // Set only once the sheet has begun, so after a failed start EndJob, AbortJob and the
    // destructor find no job.
    document_ = document;
    // A newly begun painter has a font of its own, and a PDF's shared painter still has the last
    // sheet's, so the canvas font is set again.
    painter_->setFont(font_);
}

void QtPrinterCanvas::EndJob() {
    if (document_ == nullptr)
        return;
    // The canvas forgets the job before the calls that can throw, so that the destructor doesn't
    // abort a job whose commit failed.
    PrintDocument* document = document_;
    document_ = nullptr;
    painter_ = nullptr;
    document->EndSheet();
    // A job printed on its own is its whole document.
    if (const std::unique_ptr<PrintDocument> own = std::move(own_))
        own->Commit();
}

void QtPrinterCanvas::AbortJob() {
    if (document_ == nullptr)
        return;
    PrintDocument* document = document_;
    document_ = nullptr;
    painter_ = nullptr;
    document->AbortSheet();
    own_.reset();
}

void QtPrinterCanvas::SetFont(const QString& name, int pointSize) {
    font_ = QFont(name);
    // QFont takes only sizes above zero: 0 or -5 becomes 1.
    font_.setPointSize(pointSize > 0 ? pointSize : 1);
    font_.setBold(false);
    font_.setItalic(false);
    font_.setUnderline(false);
    font_.setStrikeOut(false);
    ascent_ = QFontMetrics(font_, &printer_).ascent();
    if (painter_)
        painter_->setFont(font_);
}

void QtPrinterCanvas::TextOut(int x, int y, const QString& text) {
    if (!painter_ || text.isEmpty())
        return;
    // The painter places text on its baseline: one ascent below the top of the cell.
    painter_->drawText(x, y + ascent_, text);
}

int QtPrinterCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(font_, &printer_).horizontalAdvance(text);
}

int QtPrinterCanvas::TextHeight(const QString&) const {
    return QFontMetrics(font_, &printer_).height();
}

PrintDocument::PrintDocument(QPrinter& printer, const QString& title)
    : printer_(printer), title_(title), outer_(openDocuments) {
    // The target is read once, here: while the pages of a PDF are printed, the printer's output
    // name is the temporary file's.
    const PrintTarget target = TargetOf(printer);
    if (target.Type == PrintTarget::Kind::File)
        file_ = target.Name;
    openDocuments = this;
}

PrintDocument::~PrintDocument() {
    Discard();
    // Walks the links rather than the documents, so one from the middle can be taken out too: with
    // documents 3, 2 and 1 listed, removing 2 links 3 to 1.
    for (PrintDocument** d = &openDocuments; *d != nullptr; d = &(*d)->outer_)
        if (*d == this) {
            *d = outer_;
            break;
        }
}

PrintDocument* PrintDocument::OpenOn(const QPrinter& printer) {
    for (PrintDocument* d = openDocuments; d != nullptr; d = d->outer_)
        if (&d->printer_ == &printer)
            return d;
    return nullptr;
}

QPainter& PrintDocument::BeginSheet(const QString& jobTitle) {
    if (file_.isEmpty()) {
        // A system printer: the sheet is a job of its own.
        const PrintTarget target = TargetOf(printer_);
        if (target.Type == PrintTarget::Kind::None)
            throw PrintError(NoPrinterMessage());
        printer_.setDocName(jobTitle);
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(&printer_))
            throw PrintError(
                QStringLiteral("Nie udało się rozpocząć wydruku na drukarce %1").arg(target.Name));
        painter_ = std::move(painter);
        return *painter_;
    }
    if (painter_) {
        // The next page of the document.
        if (!printer_.newPage()) {
            Discard();
            throw PrintError(FileFailureMessage(file_));
        }
        return *painter_;
    }
    // The first sheet opens the document, in a file of its own beside the target.
    const QFileInfo target(file_);
    // The same folder keeps the later rename within one file system. For a target form.v2.pdf the
    // name is .form.v2-XXXXXX.pdf, with the X's replaced by characters that make it unique.
    QTemporaryFile partial(target.absolutePath() + QStringLiteral("/.") + target.completeBaseName() +
                           QStringLiteral("-XXXXXX.pdf"));
    // Otherwise the file would be removed when `partial` goes out of scope at the end of this
    // method, with the pages still to be written; Discard removes it instead.
    partial.setAutoRemove(false);
    if (!partial.open())
        throw PrintError(FileFailureMessage(file_));
    // Kept before the printer is started, so that Discard can delete the file if begin fails.
    partial_ = partial.fileName();
    partial.close();
    printer_.setOutputFileName(partial_);
    printer_.setDocName(title_.isEmpty() ? jobTitle : title_);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer_)) {
        Discard();
        throw PrintError(FileFailureMessage(file_));
    }
    painter_ = std::move(painter);
    return *painter_;
}

void PrintDocument::EndSheet() {
    // The sheet of a PDF stays open in its document until the document is committed.
    if (file_.isEmpty() && painter_) {
        painter_->end();
        painter_.reset();
    }
}

void PrintDocument::AbortSheet() {
    if (!file_.isEmpty()) {
        Discard();
        return;
    }
    if (painter_) {
        // Abort has to come before end, which would otherwise finish the job and let the sheet
        // print.
        printer_.abort();
        painter_->end();
        painter_.reset();
    }
}

void PrintDocument::Commit() {
    if (file_.isEmpty() || !painter_)
        return;
    // Ending the painter writes out the rest of the PDF, so it comes before the rename.
    const bool written = painter_->end();
    painter_.reset();
    printer_.setOutputFileName(file_);
    std::error_code error;
    // The standard rename replaces an existing target, which QFile::rename refuses to do; the
    // error code keeps a failure from throwing before Discard has cleaned up.
    if (written)
        std::filesystem::rename(PathOf(partial_), PathOf(file_), error);
    if (!written || error) {
        Discard();
        throw PrintError(FileFailureMessage(file_));
    }
    partial_.clear();
}

// Can be called repeatedly: what it ends or deletes is cleared, so a second call does nothing. The
// painter is ended first, so the file is no longer being written when it is removed.
void PrintDocument::Discard() {
    if (painter_) {
        if (file_.isEmpty())
            printer_.abort();
        painter_->end();
        painter_.reset();
    }
    if (!partial_.isEmpty()) {
        // Points the printer back at the real target, which TargetOf and a later document read
        // from it.
        printer_.setOutputFileName(file_);
        QFile::remove(partial_);
        partial_.clear();
    }
}

// A file name wins over a printer name. A printer counts only in native format and while listed as
// installed, so a PDF format without a file, or a printer since removed, gives None.
PrintTarget TargetOf(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return {PrintTarget::Kind::File, printer.outputFileName()};
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty() &&
        InstalledPrinters().contains(printer.printerName()))
        return {PrintTarget::Kind::Printer, printer.printerName()};
    return {};
}

QString TargetName(const QPrinter& printer) {
    const PrintTarget target = TargetOf(printer);
    if (target.Type == PrintTarget::Kind::File)
        return QDir::toNativeSeparators(target.Name);
    if (target.Type == PrintTarget::Kind::Printer)
        return target.Name;
    return InstalledPrinters().isEmpty() ? QStringLiteral("Brak zainstalowanej drukarki")
                                         : QStringLiteral("Nie wybrano drukarki");
}

void PrintToFile(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

QStringList InstalledPrinters() {
    return installedPrinters ? installedPrinters() : QPrinterInfo::availablePrinterNames();
}

PrinterListFunction SetInstalledPrinters(PrinterListFunction list) {
    return std::exchange(installedPrinters, std::move(list));
}

FileTargetGuard::FileTargetGuard(QPrinter& printer)
    : printer_(printer), format_(printer.outputFormat()), printerName_(printer.printerName()),
      fileName_(printer.outputFileName()) {}

// Compares the printer with what was stored at construction. A PrintDocument on the printer should
// be gone by then, as while it holds pages the output name is its temporary file.
FileTargetGuard::~FileTargetGuard() {
    const QString file = printer_.outputFileName();
    // A system printer chosen meanwhile stays for the rest of the run; only a new file goes.
    if (file.isEmpty() || file == fileName_)
        return;
    if (!fileName_.isEmpty()) {
        PrintToFile(printer_, fileName_);
        return;
    }
    printer_.setOutputFileName(QString());
    if (format_ == QPrinter::NativeFormat && !printerName_.isEmpty())
        printer_.setPrinterName(printerName_);
}

namespace {

QPrinter* currentPrinter = nullptr;

void DropCurrentPrinter() {
    delete currentPrinter;
    currentPrinter = nullptr;
}

} // namespace

// Makes the printer on the first call. The reference holds until the application object is
// destroyed, so callers must not keep it longer.
QPrinter& CurrentPrinter() {
    if (currentPrinter == nullptr) {
        currentPrinter = new QPrinter(QPrinter::HighResolution);
        // A printer must not outlive the application whose printing system it uses: it goes
        // when the application object does, not after it among the program's statics.
        qAddPostRoutine(DropCurrentPrinter);
    }
    return *currentPrinter;
}

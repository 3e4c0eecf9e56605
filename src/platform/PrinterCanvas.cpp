#include "PrinterCanvas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>

QtPrinterCanvas::QtPrinterCanvas(QPrinter& printer) : printer_(printer) {}

QtPrinterCanvas::~QtPrinterCanvas() {
    if (painter_ && painter_->isActive())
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

void QtPrinterCanvas::SetPortrait() {
    printer_.setPageOrientation(QPageLayout::Portrait);
}

void QtPrinterCanvas::BeginJob(const QString& title) {
    printer_.setDocName(title);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        throw PrintError(QStringLiteral("Nie udało się rozpocząć wydruku na drukarce %1")
                             .arg(printer_.outputFileName().isEmpty() ? printer_.printerName()
                                                                      : printer_.outputFileName()));
    }
}

void QtPrinterCanvas::EndJob() {
    if (painter_)
        painter_->end();
    painter_.reset();
}

void QtPrinterCanvas::AbortJob() {
    if (!painter_)
        return;
    const bool withdrawn = printer_.abort();
    painter_->end();
    painter_.reset();
    if (!withdrawn && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

void QtPrinterCanvas::SetFont(const QString& name, int pointSize) {
    font_ = QFont(name);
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

namespace {

QPrinter* currentPrinter = nullptr;

void DropCurrentPrinter() {
    delete currentPrinter;
    currentPrinter = nullptr;
}

} // namespace

QPrinter& CurrentPrinter() {
    if (currentPrinter == nullptr) {
        currentPrinter = new QPrinter(QPrinter::HighResolution);
        // A printer must not outlive the application whose printing system it uses: it goes
        // when the application object does, not after it among the program's statics.
        qAddPostRoutine(DropCurrentPrinter);
    }
    return *currentPrinter;
}

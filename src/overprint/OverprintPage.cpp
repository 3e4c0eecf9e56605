#include "OverprintPage.h"

#include "core/Kinds.h"
#include "core/Margins.h"
#include "core/PrintSettings.h"
#include "platform/PrinterCanvas.h"

#include <QPrinter>
#include <memory>

namespace {

// The width of the A4 sheet every form is printed on.
constexpr float SheetWidthMm = 210.0f;

// The canvas put in place of the current printer, when one is.
PrinterCanvas* ScopedPageCanvas = nullptr;

// Millimetres of the table plus a whole-millimetre correction, at extended precision,
// rounded to single.
float Corrected(int correction, float mm) {
    return static_cast<float>(static_cast<long double>(correction) + mm);
}

} // namespace

OverprintPage::OverprintPage(TPrn& prn, std::uint8_t kind, int left, int top, WspTable table)
    : Prn(prn), Kind(kind), Left(left), Top(top), table_(table) {}

QPoint OverprintPage::At(int k) const {
    const TWspPoint& p = table_[k];
    return {Prn.MmToX(Corrected(FieldOffsetX(Kind, k), p.X)) + Left,
            Prn.MmToY(Corrected(FieldOffsetY(Kind, k), p.Y)) + Top};
}

int OverprintPage::YBelow(int k, float mm) const {
    return Prn.MmToY(Corrected(FieldOffsetY(Kind, k), table_[k].Y + mm)) + Top;
}

ScopedCanvas::ScopedCanvas(PrinterCanvas& canvas) : previous_(ScopedPageCanvas) {
    ScopedPageCanvas = &canvas;
}

ScopedCanvas::~ScopedCanvas() {
    ScopedPageCanvas = previous_;
}

void RunPage(const PageFrame& frame, WspTable table, const std::function<void(OverprintPage&)>& body) {
    std::unique_ptr<QtPrinterCanvas> printer;
    if (!ScopedPageCanvas)
        printer = std::make_unique<QtPrinterCanvas>(CurrentPrinter());
    PrinterCanvas& canvas = ScopedPageCanvas ? *ScopedPageCanvas : *printer;

    TPrn prn(canvas);
    if (frame.UpperCase)
        prn.SetUpperCase();
    const QString title = frame.Title ? QString::fromUtf16(frame.Title) : PageTitle(frame.Kind, frame.Page);
    canvas.SetPortrait();
    prn.SetDpiX(canvas.DpiX());
    prn.SetDpiY(canvas.DpiY());
    // A printer that does not tell its unprintable offset is taken to print from the
    // corner of the sheet.
    const QPoint offset = canvas.UnprintableOffset().value_or(QPoint(0, 0));
    // A printer that does not tell the width of its printable area is taken to leave the
    // same margin on the right of the A4 sheet as on the left.
    prn.PrintableRight = canvas.PrintableWidth().value_or(prn.MmToX(SheetWidthMm) - 2 * offset.x());

    canvas.BeginJob(title);
    try {
        prn.SetFont(PrintFontName, PrintFontSize);
        const int left = prn.MmToX(static_cast<float>(KindMarginLeft(frame.Kind, frame.Page))) - offset.x();
        const int top = prn.MmToY(static_cast<float>(KindMarginTop(frame.Kind, frame.Page))) - offset.y();
        OverprintPage page(prn, frame.Kind, left, top, table);
        body(page);
    } catch (...) {
        // Nothing of a page that failed reaches the printer.
        canvas.AbortJob();
        throw;
    }
    canvas.EndJob();
}

/*
 * Runs a list of page reports as a single print job, either straight onto a given printer or
 * through a replaceable preview function. Preview() calls whichever function is installed; the
 * default opens a dialog that calls Print() back whenever it needs the pages drawn.
 */
#include "CompositeReport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The static lives inside the function, so it is initialised on first use, even when that comes
// from another file's static initialiser.
TQRCompositeReport::PreviewFunction& CurrentPreview() {
    static TQRCompositeReport::PreviewFunction preview = &TQRCompositeReport::ShowPreviewDialog;
    return preview;
}

} // namespace

TQRCompositeReport::PreviewFunction TQRCompositeReport::SetPreviewFunction(PreviewFunction preview) {
    // Moving out leaves the stored function in an unspecified state, so the next line must assign
    // it before anything calls it.
    PreviewFunction old = std::move(CurrentPreview());
    CurrentPreview() = std::move(preview);
    return old;
}

void TQRCompositeReport::Preview() {
    // An empty function may be installed; Preview() then does nothing.
    if (CurrentPreview())
        CurrentPreview()(*this);
}

void TQRCompositeReport::Print(QPrinter& printer) {
    printer.setDocName(ReportTitle);
    // The layout is set before the painter begins, since the first page opens with begin().
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // Positions are measured from the paper's corner, not from the printable area.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    PainterCanvas canvas(painter);
    bool first = true;
    for (TQuickRep* report : reports_) {
        // begin() has already opened the first page, so three reports need two newPage() calls;
        // one before the first report would leave a blank leading sheet.
        if (!first)
            printer.newPage();
        first = false;
        report->PrintPage(canvas);
    }
    painter.end();
}

void TQRCompositeReport::ShowPreviewDialog(TQRCompositeReport& report) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(report.ReportTitle);
    // The dialog can ask for painting more than once, and each request runs the whole job again.
    // The captured reference holds because exec() blocks until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&report](QPrinter* target) { report.Print(*target); });
    dialog.exec();
}

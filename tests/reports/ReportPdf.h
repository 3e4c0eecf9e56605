#pragma once

// A report page drawn alone into a PDF file, to be read back with the support's PDF
// reading.

#include "reports/CompositeReport.h"
#include "reports/Report.h"
#include "support/PdfReading.h"

#include <QPrinter>
#include <QString>

namespace pdf_reading {

// The page drawn alone into a PDF file, as printing draws it.
inline void PrintToPdf(TQuickRep& page, const QString& title, const QString& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    TQRCompositeReport report(title);
    report.Add(page);
    report.Print(printer);
}

} // namespace pdf_reading

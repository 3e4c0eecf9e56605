#pragma once

// Several page reports run as one document, titled with the form's name, A4 portrait:
// previewed page by page in the print preview window (and printed from there), or
// printed to a given printer (a PDF file included).
//
// The preview goes through a replaceable function: the program's default shows the
// modal print preview dialog; a test installs one that records the title and the pages.

#include "Report.h"

#include <QString>
#include <functional>
#include <vector>

class QPrinter;

class TQRCompositeReport {
public:
    explicit TQRCompositeReport(QString title = QString()) : ReportTitle(std::move(title)) {}

    QString ReportTitle;

    // Appends a page; the report stays its caller's and must outlive the composite's run.
    void Add(TQuickRep& report) { reports_.push_back(&report); }
    const std::vector<TQuickRep*>& Reports() const { return reports_; }

    // The preview, modal; returns when it is closed.
    void Preview();
    // Every page on the printer, in order, as one job titled ReportTitle.
    void Print(QPrinter& printer);

    using PreviewFunction = std::function<void(TQRCompositeReport&)>;
    // Replaces the preview of every composite report; gives back the one it replaces.
    static PreviewFunction SetPreviewFunction(PreviewFunction preview);
    // The print preview dialog itself.
    static void ShowPreviewDialog(TQRCompositeReport& report);

private:
    std::vector<TQuickRep*> reports_;
};

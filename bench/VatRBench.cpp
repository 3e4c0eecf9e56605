// VAT-R, the largest form of the VAT notices: its two-page screen made, a stored notice
// loaded and shown, as the declarations list opens it; each page of a filled notice
// overprinted through the real printer into a PDF file; each report page drawn into a PDF
// file.

#include "core/DataModule.h"
#include "core/Lookups.h"
#include "core/PrintSettings.h"
#include "overprint/vat/FVatRDruk.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"
#include "reports/vat/VatRPages.h"
#include "reportshots/VatRSample.h"
#include "screens/vat/TVatR_7Frm.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A company of its own with a stored, filled VAT-R; the client's and the notice's ids.
struct Stored {
    int Client = 0, Notice = 0;
};

const Stored& Notice() {
    static const Stored stored = [] {
        Stored s;
        s.Client = NewPodatId();
        if (!DM->trFirmy.InTransaction())
            DM->trFirmy.StartTransaction();
        if (!DM->Firmy.Active())
            DM->Firmy.Open();
        Table& t = DM->Firmy;
        t.Insert();
        t.FieldByName(u"PODATID").SetAsInteger(s.Client);
        t.FieldByName(u"NAZWA").SetAsString(QStringLiteral("Przedsiębiorstwo Handlowe Wisła Sp. z o.o."));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("676-000-21-84"));
        t.FieldByName(u"MIASTO").SetAsString(QStringLiteral("Kraków"));
        t.Post();
        DM->trFirmy.Commit();
        TVatR r;
        r.Load(0, s.Client);
        FillVatRSample(r);
        r.PodatId = s.Client;
        r.Firma = true;
        r.Save();
        s.Notice = r.PitId;
        return s;
    }();
    return stored;
}

template <typename Body> void Run(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    } catch (const PrintError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

// Made, loaded and shown, until the first paint is done; closing is not timed.
void VatRScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const Stored& s = Notice();
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<TVatR_7Frm>();
            screen->Open(s.Notice, s.Client);
            screen->show();
            QApplication::processEvents();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (screen->Record().PitId != s.Notice)
                throw DbError(QStringLiteral("the stored notice was not loaded"));
            screen.reset();
        }
    });
}

void FillCurrent() {
    static std::unique_ptr<CurrentRecords> records;
    if (records)
        return;
    records = std::make_unique<CurrentRecords>();
    FillVatRSample(*CurrentVatR);
}

// Range 0: page 1 (the header, parts A and B), 1: page 2 (parts C to E).
void VatROverprintPage(benchmark::State& state) {
    QTemporaryDir dir;
    Run(state, [&] {
        FillCurrent();
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("vatr.pdf")));
        void (*const page)() = state.range(0) == 0 ? PrintVatRPage1 : PrintVatRPage2;
        for (auto _ : state)
            page();
    });
}

void VatRReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    FillCurrent();
    const ReportPages pages = VatRPages();
    TQuickRep& page = pages[static_cast<std::size_t>(state.range(0))]->Report;
    int i = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("vatr-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(QStringLiteral("VAT-R"));
        report.Add(page);
        report.Print(printer);
    }
}

} // namespace

BENCHMARK(VatRScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(VatROverprintPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VatRReportPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

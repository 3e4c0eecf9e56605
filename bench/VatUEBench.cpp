// VAT-UE/A, the family's largest screen, overprint page and report page: the sheet's screen
// (53 rows, each with its country picker) made, a stored sheet loaded and shown, as the
// declarations list opens it; each page of a full sheet overprinted through the real
// printer into a PDF file; each report page of a full sheet drawn into a PDF file.

#include "core/DataModule.h"
#include "core/Lookups.h"
#include "core/PrintSettings.h"
#include "overprint/vat/FVatUEADruk.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"
#include "reports/vat/VatUEPages.h"
#include "reportshots/VatUESample.h"
#include "screens/vat/TVatUEAFrm.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A company of its own with a stored VAT-UE and one full VAT-UE/A sheet; their ids.
struct Stored {
    int Main = 0, Sheet = 0;
};

const Stored& Declarations() {
    static const Stored stored = [] {
        Stored s;
        const int podatId = NewPodatId();
        if (!DM->trFirmy.InTransaction())
            DM->trFirmy.StartTransaction();
        if (!DM->Firmy.Active())
            DM->Firmy.Open();
        Table& t = DM->Firmy;
        t.Insert();
        t.FieldByName(u"PODATID").SetAsInteger(podatId);
        t.FieldByName(u"NAZWA").SetAsString(QStringLiteral("Przedsiębiorstwo Handlowe Wisła Sp. z o.o."));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("676-000-21-84"));
        t.FieldByName(u"MIASTO").SetAsString(QStringLiteral("Kraków"));
        t.Post();
        DM->trFirmy.Commit();
        TVatUE ue;
        ue.Load(podatId, 2006, 2);
        ue.SetRodzajPodatnika(1, true);
        ue.Save();
        s.Main = ue.PitId;
        TVatUEA sheet;
        sheet.Load(s.Main, 0);
        for (int k = 0; k < TVatUEA::Wierszy; ++k)
            vat_ue_sample::FillRow(sheet, k);
        sheet.Save();
        s.Sheet = sheet.PitId;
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
void VatUEScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const Stored& s = Declarations();
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<TVatUEAFrm>();
            screen->OpenA(s.Main, s.Sheet);
            screen->show();
            QApplication::processEvents();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (screen->Record().PitId != s.Sheet)
                throw DbError(QStringLiteral("the stored sheet was not loaded"));
            screen.reset();
        }
    });
}

// The current VAT-UE/A with all 53 rows used.
void FillCurrent() {
    static std::unique_ptr<CurrentRecords> records;
    if (records)
        return;
    records = std::make_unique<CurrentRecords>();
    FillVatUEASample(*CurrentVatUEA, 1);
}

// Range 0: page 1 (the header and 21 rows), 1: page 2 (32 rows).
void VatUEOverprintPage(benchmark::State& state) {
    QTemporaryDir dir;
    Run(state, [&] {
        FillCurrent();
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("vatuea.pdf")));
        void (*const page)() = state.range(0) == 0 ? PrintVatUEAPage1 : PrintVatUEAPage2;
        for (auto _ : state)
            page();
    });
}

void VatUEReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    FillCurrent();
    const ReportPages pages = VatUEAPages();
    TQuickRep& page = pages[static_cast<std::size_t>(state.range(0))]->Report;
    int i = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("vatuea-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(QStringLiteral("VAT-UE/A"));
        report.Add(page);
        report.Print(printer);
    }
}

} // namespace

BENCHMARK(VatUEScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(VatUEOverprintPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VatUEReportPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

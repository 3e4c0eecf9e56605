// CIT-2 and IFT-1, the largest screen, overprint page and report page of each: the entry
// screen made, its stored declaration loaded and shown, as the declarations list opens it;
// each page of a filled declaration overprinted through the real printer into a PDF file;
// each report page drawn into a PDF file.

#include "core/DataModule.h"
#include "core/Lookups.h"
#include "core/PrintSettings.h"
#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reportshots/Cit2Sample.h"
#include "reportshots/Ift1Sample.h"
#include "screens/cit/TCit2_16Frm.h"
#include "screens/ift/TIft1Frm.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A company of its own with one stored CIT-2 and one stored IFT-1, every row filled;
// their ids.
struct Stored {
    int PodatId = 0, Cit2 = 0, Ift1 = 0;
};

const Stored& Declarations() {
    static const Stored stored = [] {
        Stored s;
        s.PodatId = NewPodatId();
        if (!DM->trFirmy.InTransaction())
            DM->trFirmy.StartTransaction();
        if (!DM->Firmy.Active())
            DM->Firmy.Open();
        Table& t = DM->Firmy;
        t.Insert();
        t.FieldByName(u"PODATID").SetAsInteger(s.PodatId);
        t.FieldByName(u"NAZWA").SetAsString(QStringLiteral("Przedsiębiorstwo Handlowe Wisła Sp. z o.o."));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("676-000-21-84"));
        t.FieldByName(u"MIASTO").SetAsString(QStringLiteral("Kraków"));
        t.Post();
        DM->trFirmy.Commit();
        TCit2 cit;
        cit.Load(0, s.PodatId);
        FillCit2Sample(cit);
        cit.PodatId = s.PodatId;
        cit.Save();
        s.Cit2 = cit.PitId;
        TIft1 ift;
        ift.Load(0, s.PodatId);
        FillIft1Sample(ift);
        ift.PodatId = s.PodatId;
        for (unsigned k = 33; k <= 71; ++k)
            if (k % 4 != 0)
                ift.SetValue(k, Currency::FromZloty(k % 4 == 3 ? 10 + k % 9 : 1000 + 37 * k));
        ift.Save();
        s.Ift1 = ift.PitId;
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

// Made, loaded and shown, until the first paint is done; closing is not timed. Range 0:
// CIT-2, 1: IFT-1.
template <class Screen> void OpenScreen(benchmark::State& state, int pitId, int podatId) {
    for (auto _ : state) {
        const auto start = Clock::now();
        auto screen = std::make_unique<Screen>();
        screen->Open(pitId, podatId);
        screen->show();
        QApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (screen->Record().PitId != pitId)
            throw DbError(QStringLiteral("the stored declaration was not loaded"));
        screen.reset();
    }
}

void CitIftScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const Stored& s = Declarations();
        if (state.range(0) == 0)
            OpenScreen<TCit2_16Frm>(state, s.Cit2, s.PodatId);
        else
            OpenScreen<TIft1Frm>(state, s.Ift1, s.PodatId);
    });
}

// The current records with a CIT-2 and an IFT-1 whose every position prints.
void FillCurrent() {
    static std::unique_ptr<CurrentRecords> records;
    if (records)
        return;
    records = std::make_unique<CurrentRecords>();
    FillCit2Sample(*CurrentCit2);
    FillIft1Sample(*CurrentIft1);
    for (unsigned k = 33; k <= 71; ++k)
        if (k % 4 != 0)
            CurrentIft1->SetValue(k, Currency::FromZloty(k % 4 == 3 ? 10 + k % 9 : 1000 + 37 * k));
}

// The pages in order: CIT-2 pages 1 and 2, IFT-1 pages 1 and 2.
void CitIftOverprintPage(benchmark::State& state) {
    QTemporaryDir dir;
    Run(state, [&] {
        FillCurrent();
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("cit-ift.pdf")));
        void (*const pages[])() = {PrintCit2Page1, PrintCit2Page2, PrintIft1Page1, PrintIft1Page2};
        void (*page)() = pages[state.range(0)];
        for (auto _ : state)
            page();
    });
}

void CitIftReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    FillCurrent();
    const bool cit = state.range(0) < 2;
    const ReportPages pages = cit ? Cit2_16Pages() : Ift1Pages();
    TQuickRep& page = pages[static_cast<std::size_t>(state.range(0) % 2)]->Report;
    int i = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("cit-ift-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(cit ? QStringLiteral("CIT-2") : QStringLiteral("IFT-1/IFT-1R"));
        report.Add(page);
        report.Print(printer);
    }
}

} // namespace

BENCHMARK(CitIftScreenOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(CitIftOverprintPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CitIftReportPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

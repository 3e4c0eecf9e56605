// VAT-UE/A, the family's largest screen, overprint page and report page: the sheet's screen
// (53 rows, each with its country picker) made, a stored sheet loaded and shown, as the
// declarations list opens it; each page of a full sheet overprinted through the real
// printer into a PDF file; each report page of a full sheet drawn into a PDF file.

#include "BenchClient.h"
#include "FormBench.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "overprint/vat/VatPrintouts.h"
#include "platform/DbError.h"
#include "records/CurrentVat.h"
#include "reports/vat/VatUEPages.h"
#include "reportshots/VatUESample.h"
#include "screens/vat/VatScreens.h"

#include <benchmark/benchmark.h>

namespace {

// A company of its own with a stored VAT-UE and one full VAT-UE/A sheet; their ids.
struct Stored {
    int Main = 0, Sheet = 0;
};

const Stored& Declarations() {
    static const Stored stored = [] {
        Stored s;
        const int podatId = AddBenchCompany();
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

void VatUEScreenOpen(benchmark::State& state) {
    formbench::ScreenOpen<TVatUEAFrm>(state, Declarations,
                                      [](TVatUEAFrm& f, const Stored& s) { f.OpenA(s.Main, s.Sheet); });
}

// The current VAT-UE/A with all 53 rows used.
void FillCurrent() {
    FillVatUEASample(*CurrentVatUEA, 1);
}

// Range 0: page 1 (the header and 21 rows), 1: page 2 (32 rows).
void VatUEOverprintPage(benchmark::State& state) {
    formbench::OverprintPage(state, FillCurrent,
                             state.range(0) == 0 ? VatUEAPrintout.Pages[0] : VatUEAPrintout.Pages[1]);
}

void VatUEReportPage(benchmark::State& state) {
    formbench::ReportPage(state, FillCurrent, VatUESheetPreview<Kind::VatUEA, &CurrentVatUEA, VatUEA_1Sheet>,
                          static_cast<std::size_t>(state.range(0)), QStringLiteral("VAT-UE/A"));
}

} // namespace

BENCHMARK(VatUEScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(VatUEOverprintPage)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(VatUEReportPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

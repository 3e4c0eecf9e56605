// VAT-R, the largest form of the VAT notices: its two-page screen made, a stored notice
// loaded and shown, as the declarations list opens it; each page of a filled notice
// overprinted through the real printer into a PDF file; each report page drawn into a PDF
// file.

#include "BenchClient.h"
#include "FormBench.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "overprint/vat/VatPrintouts.h"
#include "platform/DbError.h"
#include "records/CurrentVat.h"
#include "reports/vat/VatRPages.h"
#include "reportshots/VatRSample.h"
#include "screens/vat/VatScreens.h"

#include <benchmark/benchmark.h>

namespace {

// A company of its own with a stored, filled VAT-R; the client's and the notice's ids.
struct Stored {
    int Client = 0, Notice = 0;
};

const Stored& Notice() {
    static const Stored stored = [] {
        Stored s;
        s.Client = AddBenchCompany();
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

void VatRScreenOpen(benchmark::State& state) {
    formbench::ScreenOpen<TVatR_7Frm>(state, Notice,
                                      [](TVatR_7Frm& f, const Stored& s) { f.Open(s.Notice, s.Client); });
}

void FillCurrent() {
    FillVatRSample(*CurrentVatR);
}

// Range 0: page 1 (the header, parts A and B), 1: page 2 (parts C to E).
void VatROverprintPage(benchmark::State& state) {
    formbench::OverprintPage(state, FillCurrent,
                             state.range(0) == 0 ? VatRPrintout.Pages[0] : VatRPrintout.Pages[1]);
}

void VatRReportPage(benchmark::State& state) {
    formbench::ReportPage(state, FillCurrent, VatRPreview<&CurrentVatR, VatR_7Sheet>,
                          static_cast<std::size_t>(state.range(0)), QStringLiteral("VAT-R"));
}

} // namespace

BENCHMARK(VatRScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(VatROverprintPage)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(VatRReportPage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

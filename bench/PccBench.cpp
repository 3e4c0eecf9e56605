// PCC-1, the family's largest screen, overprint page and report page: the entry screen made,
// its stored declaration loaded and shown, as the declarations list opens it; page 2 of a
// filled declaration (part C's address, parts D and E and the seven rows of part F.1)
// overprinted through the real printer into a PDF file; report page 2 drawn into a PDF
// file.

#include "BenchClient.h"
#include "FormBench.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "overprint/pcc/PccPrintouts.h"
#include "platform/DbError.h"
#include "records/CurrentRecords.h"
#include "reports/pcc/PccPages.h"
#include "reportshots/PccSample.h"
#include "screens/PccCitIftScreens.h"

#include <benchmark/benchmark.h>

namespace {

// A company of its own with one stored PCC-1, every part filled; the ids.
struct Stored {
    int PodatId = 0, PitId = 0;
};

const Stored& Declaration() {
    static const Stored stored = [] {
        Stored s;
        s.PodatId = AddBenchCompany();
        TPcc1 r;
        r.Load(0, s.PodatId);
        FillPcc1Sample(r);
        r.PodatId = s.PodatId;
        r.Save();
        s.PitId = r.PitId;
        return s;
    }();
    return stored;
}

void PccScreenOpen(benchmark::State& state) {
    formbench::ScreenOpen<TPcc1Frm>(state, Declaration,
                                    [](TPcc1Frm& f, const Stored& s) { f.Open(s.PitId, s.PodatId); });
}

void FillCurrent() {
    FillPcc1Sample(*CurrentPcc1);
}

// Page 2 of PCC-1, its fullest.
void PccOverprintPage(benchmark::State& state) {
    formbench::OverprintPage(state, FillCurrent, Pcc1Printout.Pages[1]);
}

void PccReportPage(benchmark::State& state) {
    formbench::ReportPage(state, FillCurrent, PccPageTable::Pages<&CurrentPcc1>, 1, QStringLiteral("PCC-1"));
}

} // namespace

BENCHMARK(PccScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(PccOverprintPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(PccReportPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

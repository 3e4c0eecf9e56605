// CIT-2 and IFT-1, the largest screen, overprint page and report page of each: the entry
// screen made, its stored declaration loaded and shown, as the declarations list opens it;
// each page of a filled declaration overprinted through the real printer into a PDF file;
// each report page drawn into a PDF file.

#include "BenchClient.h"
#include "FormBench.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/ift/IftPrintouts.h"
#include "platform/DbError.h"
#include "records/CurrentPccCitIft.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reportshots/Cit2Sample.h"
#include "reportshots/Ift1Sample.h"
#include "screens/PccCitIftScreens.h"

#include <benchmark/benchmark.h>

namespace {

// A company of its own with one stored CIT-2 and one stored IFT-1, every row filled;
// their ids.
struct Stored {
    int PodatId = 0, Cit2 = 0, Ift1 = 0;
};

const Stored& Declarations() {
    static const Stored stored = [] {
        Stored s;
        s.PodatId = AddBenchCompany();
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

// Range 0: CIT-2, 1: IFT-1.
void CitIftScreenOpen(benchmark::State& state) {
    if (state.range(0) == 0)
        formbench::ScreenOpen<TCit2_16Frm>(
            state, Declarations, [](TCit2_16Frm& f, const Stored& s) { f.Open(s.Cit2, s.PodatId); });
    else
        formbench::ScreenOpen<TIft1Frm>(state, Declarations,
                                        [](TIft1Frm& f, const Stored& s) { f.Open(s.Ift1, s.PodatId); });
}

// The current records with a CIT-2 and an IFT-1 whose every position prints.
void FillCurrent() {
    FillCit2Sample(*CurrentCit2);
    FillIft1Sample(*CurrentIft1);
    for (unsigned k = 33; k <= 71; ++k)
        if (k % 4 != 0)
            CurrentIft1->SetValue(k, Currency::FromZloty(k % 4 == 3 ? 10 + k % 9 : 1000 + 37 * k));
}

// The pages in order: CIT-2 pages 1 and 2, IFT-1 pages 1 and 2.
void CitIftOverprintPage(benchmark::State& state) {
    void (*const pages[])() = {Cit2Printout.Pages[0], Cit2Printout.Pages[1], Ift1Printout.Pages[0],
                               Ift1Printout.Pages[1]};
    formbench::OverprintPage(state, FillCurrent, pages[state.range(0)]);
}

void CitIftReportPage(benchmark::State& state) {
    const bool cit = state.range(0) < 2;
    formbench::ReportPage(state, FillCurrent,
                          cit ? Cit2Preview<&CurrentCit2, Cit2_16Sheet>
                              : Ift1Preview<&CurrentIft1, Ift1_5Sheet>,
                          static_cast<std::size_t>(state.range(0) % 2),
                          cit ? QStringLiteral("CIT-2") : QStringLiteral("IFT-1/IFT-1R"));
}

} // namespace

BENCHMARK(CitIftScreenOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(CitIftOverprintPage)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(CitIftReportPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// PIT-11/8B, the largest screen, overprint page and report page of the PIT-8A, PIT-11/8B
// and PIT-13 family: the entry screen made, its stored information loaded and shown, as the
// declarations list opens it; each page of a filled information overprinted through the
// real printer into a PDF file; each report page drawn into a PDF file.

#include "BenchClient.h"
#include "FormBench.h"
#include "overprint/pit/PitPrintouts.h"
#include "platform/DbError.h"
#include "records/CurrentPit.h"
#include "reports/pit/Pit8APages.h"
#include "reportshots/Pit8ASample.h"
#include "screens/pit/PitScreens.h"

#include <benchmark/benchmark.h>

namespace {

// Every amount of the sample and every row of part E filled.
void FillAll(TPit11& r) {
    FillPit11Sample(r);
    for (unsigned k = 34; k <= 78; ++k)
        r.SetValue(k, Currency::FromZloty(1000 + 13 * k));
}

// A payer of its own with one information stored; its id.
int StoredInformation() {
    static const int pitId = [] {
        const int payer = AddBenchTaxpayer({
            {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Wróblewska"))},
            {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Ewa"))},
            {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-104-08-29"))},
            {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))},
        });
        TPit11 r;
        r.Load(0, payer);
        FillAll(r);
        r.Save();
        return r.PitId;
    }();
    return pitId;
}

void Pit11ScreenOpen(benchmark::State& state) {
    const auto stored = [] {
        const int pitId = StoredInformation();
        TPit11 r;
        r.LoadStored(pitId);
        return std::pair{pitId, r.PodatId};
    };
    formbench::ScreenOpen<TPit11Frm>(
        state, stored, [](TPit11Frm& f, std::pair<int, int> ids) { f.Open(ids.first, ids.second); });
}

void FillCurrent() {
    FillAll(*CurrentPit11);
}

// Page 1 (range 0: the payer and the taxpayer) or page 2 (45 amounts) as one print job
// into a PDF file.
void Pit11OverprintPage(benchmark::State& state) {
    formbench::OverprintPage(state, FillCurrent,
                             state.range(0) == 0 ? Pit11Printout.Pages[0] : Pit11Printout.Pages[1]);
}

void Pit11ReportPage(benchmark::State& state) {
    formbench::ReportPage(state, FillCurrent, Pit8APreview<&CurrentPit11, Pit11_12Sheet>,
                          static_cast<std::size_t>(state.range(0)), QStringLiteral("PIT-11/8B"));
}

} // namespace

BENCHMARK(Pit11ScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(Pit11OverprintPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(Pit11ReportPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// PIT-4 of edition 17, the family's largest screen, overprint page and report page: the
// entry screen made, its stored declaration loaded and shown, as the declarations list
// opens it; each page of a filled declaration overprinted through the real printer into a
// PDF file; each report page drawn into a PDF file.

#include "BenchClient.h"
#include "FormBench.h"
#include "overprint/pit/Pit4Overprint.h"
#include "platform/DbError.h"
#include "records/CurrentPit.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "reports/pit/Pit4Pages.h"
#include "reportshots/Pit4Sample.h"
#include "screens/pit/PitScreens.h"
#include "sheets/pit/FPit4_17Captions.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rok = 2006, Mies = 3;

// A payer of its own with its March declaration stored, every row of part C filled.
int Payer() {
    static const int podatId = [] {
        const int id = AddBenchTaxpayer({
            {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Kaczmarek"))},
            {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Piotr"))},
            {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-104-08-29"))},
            {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))},
        });
        TPit4_17 r;
        r.Load(0, id, Rok, Mies);
        FillPit4Sample(r, Rok);
        for (unsigned k = 19; k <= 42; ++k)
            r.SetValue(k, Currency::FromZloty(100 + 7 * k));
        r.Save();
        return id;
    }();
    return podatId;
}

void Pit4ScreenOpen(benchmark::State& state) {
    formbench::ScreenOpen<TPit4_17Frm>(
        state, Payer, [](TPit4_17Frm& f, int podatId) { f.Open(false, podatId, Rok, Mies); });
}

// The current PIT-4 with every row printed.
void FillCurrent() {
    FillPit4Sample(*CurrentPit4_17, Rok);
    for (unsigned k = 19; k <= 42; ++k)
        CurrentPit4_17->SetValue(k, Currency::FromZloty(100 + 7 * k));
}

// Page 1 (range 0: part C, 25 amounts) or page 2 as one print job into a PDF file.
void Pit4OverprintPage(benchmark::State& state) {
    formbench::OverprintPage(state, FillCurrent,
                             state.range(0) == 0
                                 ? Pit4Printout<TPit4_17, CurrentPit4_17, Pit4_17Sheet>.Pages[0]
                                 : Pit4Printout<TPit4_17, CurrentPit4_17, Pit4_17Sheet>.Pages[1]);
}

void Pit4ReportPage(benchmark::State& state) {
    formbench::ReportPage(state, FillCurrent, Pit4Preview<&CurrentPit4_17, Pit4_17Sheet>,
                          static_cast<std::size_t>(state.range(0)), QStringLiteral("PIT-4"));
}

} // namespace

BENCHMARK(Pit4ScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(Pit4OverprintPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(Pit4ReportPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

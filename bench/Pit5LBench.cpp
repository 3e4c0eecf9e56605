// PIT-5L of edition 3, the family's largest screen, overprint page and report page: the
// entry screen made, its stored declaration loaded and shown, as the declarations list
// opens it; each page of a filled declaration overprinted through the real printer into a
// PDF file; each report page drawn into a PDF file.

#include "BenchClient.h"
#include "FormBench.h"
#include "overprint/pit/Pit5LPrintItems.h"
#include "platform/DbError.h"
#include "records/CurrentPit.h"
#include "reports/pit/Pit5LPages.h"
#include "reportshots/Pit5LSample.h"
#include "screens/pit/PitScreens.h"
#include "sheets/pit/FPit5L_3Captions.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rok = 2006, Mies = 3;

// A taxpayer of its own with the March declaration stored, two businesses of part H in use.
int Taxpayer() {
    static const int podatId = [] {
        const int id = AddBenchTaxpayer({
            {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Zielińska"))},
            {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Małgorzata"))},
            {QStringLiteral("NIP"), FieldValue(QStringLiteral("951-207-33-18"))},
            {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))},
        });
        TPit5L_3 r;
        r.Load(id, Rok, Mies);
        r.P45 = QStringLiteral("Hurtownia Spożywcza");
        r.P54 = QStringLiteral("Zielińska i Wspólnicy sp. j.");
        r.SetPrzychAktMies(1, Currency::FromZloty(24000));
        r.SetKosztAktMies(1, Currency::FromZloty(16500));
        r.SetPrzychAktMies(2, Currency::FromZloty(8000));
        r.SetValue(19, r.SumPrzychod());
        r.SetValue(20, r.SumKoszt());
        r.Save();
        return id;
    }();
    return podatId;
}

void Pit5LScreenOpen(benchmark::State& state) {
    formbench::ScreenOpen<TPit5L_3Frm>(state, Taxpayer,
                                       [](TPit5L_3Frm& f, int podatId) { f.Open(podatId, Rok, Mies); });
}

void FillCurrent() {
    FillPit5LSample(*CurrentPit5L_3, Rok);
}

// Page 1, 2 or 3 (range 0 to 2) as one print job into a PDF file.
void Pit5LOverprintPage(benchmark::State& state) {
    const auto pages = Pit5LPrintout<TPit5L_3, CurrentPit5L_3, Pit5L_3Sheet>.Pages;
    formbench::OverprintPage(state, FillCurrent, pages[static_cast<std::size_t>(state.range(0))]);
}

void Pit5LReportPage(benchmark::State& state) {
    formbench::ReportPage(state, FillCurrent, Pit5LPreview<&CurrentPit5L_3, Pit5L_3Sheet>,
                          static_cast<std::size_t>(state.range(0)), QStringLiteral("PIT-5L"));
}

} // namespace

BENCHMARK(Pit5LScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(Pit5LOverprintPage)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(Pit5LReportPage)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// The NIP forms, the largest screen, an overprint page and a report page of each edition:
// NIP-2 of edition 4 (four pages, some 120 positions) for a company and NIP-1 of edition 3
// for a taxpayer, each made, its stored declaration loaded and shown as the declarations
// list opens it; each page of a filled declaration overprinted through the real printer
// into a PDF file; each report page drawn into a PDF file.

#include "BenchClient.h"
#include "FormBench.h"
#include "core/Kinds.h"
#include "overprint/nip/NipPrintouts.h"
#include "records/CurrentNip.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip2_4.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
#include "reportshots/NipSample.h"
#include "screens/nip/NipScreens.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip2_4Captions.h"

#include <benchmark/benchmark.h>

namespace {

// A company with a stored NIP-2 of edition 4 and a taxpayer with a stored NIP-1 of
// edition 3, every field filled; their ids.
struct Stored {
    int Firma = 0, Nip2 = 0, Podatnik = 0, Nip1 = 0;
};

const Stored& Declarations() {
    static const Stored stored = [] {
        Stored s;
        s.Firma = AddBenchCompany();
        TNip2_4 nip2;
        nip2.Load(0, s.Firma);
        FillNipSample(nip2);
        nip2.PodatId = s.Firma;
        nip2.Save();
        s.Nip2 = nip2.PitId;
        s.Podatnik =
            AddBenchClient(false, {{QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Wiśniewski"))},
                                   {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Tomasz"))},
                                   {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-000-12-46"))}});
        TNip1 nip1;
        nip1.Load(0, s.Podatnik);
        FillNipSample(nip1);
        nip1.PodatId = s.Podatnik;
        nip1.Save();
        s.Nip1 = nip1.PitId;
        return s;
    }();
    return stored;
}

// Range 0: NIP-2 of edition 4, 1: NIP-1 of edition 3.
void NipScreenOpen(benchmark::State& state) {
    if (state.range(0) == 0)
        formbench::ScreenOpen<TNip2_4Frm>(state, Declarations,
                                          [](TNip2_4Frm& f, const Stored& s) { f.Open(s.Nip2, s.Firma); });
    else
        formbench::ScreenOpen<TNip1_3Frm>(state, Declarations,
                                          [](TNip1_3Frm& f, const Stored& s) { f.Open(s.Nip1, s.Podatnik); });
}

void FillCurrent() {
    FillNipSample(*CurrentNip2_4);
    FillNipSample(*CurrentNip1);
}

// The pages in order: NIP-2 (4) pages 1 to 4, NIP-1 (3) pages 1 to 4.
void NipOverprintPage(benchmark::State& state) {
    const Printout<TNip2_4>& nip2 =
        NipOut<Kind::Nip2, nip4::Nip2_4Overprint, true, TNip2_4, CurrentNip2_4, Nip2_4Sheet>;
    const Printout<TNip1>& nip1 =
        NipOut<Kind::Nip1, nip3ed::Nip1_3Overprint, false, TNip1, CurrentNip1, Nip1Sheet>;
    void (*const pages[])() = {nip2.Pages[0], nip2.Pages[1], nip2.Pages[2], nip2.Pages[3],
                               nip1.Pages[0], nip1.Pages[1], nip1.Pages[2], nip1.Pages[3]};
    formbench::OverprintPage(state, FillCurrent, pages[state.range(0)]);
}

void NipReportPage(benchmark::State& state) {
    const bool nip2 = state.range(0) < 4;
    formbench::ReportPage(state, FillCurrent,
                          nip2 ? Nip2_4Pages::Preview<&CurrentNip2_4, Nip2_4Sheet>
                               : Nip1_3Pages::Preview<&CurrentNip1, Nip1Sheet>,
                          static_cast<std::size_t>(state.range(0) % 4),
                          nip2 ? QStringLiteral("NIP-2") : QStringLiteral("NIP-1"));
}

} // namespace

BENCHMARK(NipScreenOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(NipOverprintPage)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(NipReportPage)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

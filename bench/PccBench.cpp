// PCC-1, the family's largest screen, overprint page and report page: the entry screen made,
// its stored declaration loaded and shown, as the declarations list opens it; page 2 of a
// filled declaration (part C's address, parts D and E and the seven rows of part F.1)
// overprinted through the real printer into a PDF file; report page 2 drawn into a PDF
// file. And a huge text pasted into the memo of row 7 of part F.1, whose column has no
// width.

#include "BenchClient.h"
#include "FormBench.h"
#include "IterationTimes.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "overprint/pcc/PccPrintouts.h"
#include "platform/DbError.h"
#include "records/CurrentPccCitIft.h"
#include "reports/pcc/PccPages.h"
#include "reportshots/PccSample.h"
#include "screens/PccCitIftScreens.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <chrono>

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

// The argument's number of characters, in lines of some forty, pasted into the emptied memo
// F60a of the stored declaration's open screen, as Ctrl+V pastes: timed until the memo has
// taken what it keeps and the window has painted it. The clipboard is filled before.
void PccMemoPaste(benchmark::State& state) {
    formbench::Guarded(state, [&] {
        const Stored& s = Declaration();
        TPcc1Frm screen;
        screen.Open(s.PitId, s.PodatId);
        screen.show();
        auto* memo = screen.findChild<QPlainTextEdit*>(QStringLiteral("F60a"));
        if (memo == nullptr)
            throw DbError(QStringLiteral("no memo F60a"));
        screen.GoToPosition(60); // the page of part F.1
        memo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QString text;
        const auto length = static_cast<qsizetype>(state.range(0));
        text.reserve(length + 64);
        for (int i = 0; text.size() < length; ++i)
            text += QStringLiteral("Umowa sprzedaży nr %1 zawarta w Krakowie\n").arg(i);
        text.truncate(length);
        QApplication::clipboard()->setText(text);
        for (auto _ : state) {
            memo->clear();
            QApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            memo->paste();
            QApplication::processEvents();
            RecordIteration(state, SecondsSince(start));
        }
        state.counters["kept"] = static_cast<double>(memo->toPlainText().size());
    });
}

void FillCurrent() {
    FillPcc1Sample(*CurrentPcc1);
}

// Page 2 of PCC-1, its fullest.
void PccOverprintPage(benchmark::State& state) {
    formbench::OverprintPage(state, FillCurrent, Pcc1Printout.Pages[1]);
}

void PccReportPage(benchmark::State& state) {
    formbench::ReportPage(state, FillCurrent, Pcc1Preview<&CurrentPcc1, Pcc1_3Sheet>, 1,
                          QStringLiteral("PCC-1"));
}

} // namespace

BENCHMARK(PccScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(PccOverprintPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(PccReportPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(PccMemoPaste)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

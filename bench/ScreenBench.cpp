// The PIT-5 entry screen of edition 15 on the office data: the screen made, its
// declaration loaded and shown, as the declarations list opens it; and one amount typed
// and left, which stores it, recomputes the declaration and shows every amount again.
//
// A taxpayer of its own gets declarations for January to June 2006, so that opening June
// carries over from May and sums the contributions of five earlier months.

#include "BenchClient.h"
#include "IterationTimes.h"
#include "controls/FormInput.h"
#include "controls/GSkEditCalc.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "platform/DbError.h"
#include "screens/pit/PitScreens.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rok = 2006, Mies = 6;

int AddTaxpayer() {
    return AddBenchTaxpayer({
        {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Zielińska"))},
        {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Agnieszka"))},
        {QStringLiteral("DATAUR"), FieldValue(QDate(1972, 3, 8))},
        {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-000-12-46"))},
        {QStringLiteral("KRAJ"), FieldValue(QStringLiteral("Polska"))},
        {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Tarnów"))},
        {QStringLiteral("ULICA"), FieldValue(QStringLiteral("Krakowska"))},
        {QStringLiteral("POSESJA"), FieldValue(QStringLiteral("12"))},
        {QStringLiteral("KODPOCZT"), FieldValue(QStringLiteral("33-100"))},
    });
}

// A month of a taxpayer with two businesses, a zone and a rental: every source row, the
// contributions, the deductions and the texts of the rows used.
void FillMonth(TPit5_15& r, int mies) {
    r.P5 = QStringLiteral("Urząd Skarbowy w Tarnowie");
    r.P64 = QStringLiteral("873-000-11-22");
    r.P65 = QStringLiteral("850123456");
    r.P66 = QStringLiteral("Sklep spożywczy „Pod Lipami”");
    r.P67 = QStringLiteral("Tarnów, ul. Krakowska 12");
    r.P73 = QStringLiteral("873-000-11-22");
    r.P132 = QStringLiteral("Najem lokalu użytkowego");
    r.SetPreferencjeL1(2, true);
    for (unsigned share : {68u, 77u, 109u, 134u})
        r.SetValue(share, Currency::FromZloty(100));
    for (int k = 1; k <= 6; ++k) {
        r.SetPrzychAktMies(k, Currency::FromZloty(9000 + 500 * k + mies));
        r.SetKosztAktMies(k, Currency::FromZloty(4000 + 300 * k));
    }
    r.SetSklSpolAktMies(Currency::FromGrosze(71206));
    r.SetSklZdrowAktMies(Currency::FromGrosze(19523));
    for (const auto& [pole, zloty] : {std::pair{110u, 3000}, {111u, 1000}, {35u, 150}, {40u, 300}, {47u, 20}})
        r.SetValue(pole, Currency::FromZloty(zloty));
    r.SetValue(19, r.SumPrzychod());
    r.SetValue(20, r.SumKoszt());
    r.SetValue(23, r.SumPrzychodNajem());
    r.SetValue(24, r.SumKosztNajem());
}

int Sample() {
    static const int podatId = [] {
        const int id = AddTaxpayer();
        for (int mies = 1; mies <= Mies; ++mies) {
            TPit5_15 r;
            r.Load(id, Rok, mies);
            FillMonth(r, mies);
            r.Save();
        }
        return id;
    }();
    return podatId;
}

template <typename Body> void Run(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

// Made, loaded and shown, until the first paint is done; closing is not timed.
void Pit5ScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const int podatId = Sample();
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<TPit5_15Frm>();
            screen->Open(podatId, Rok, Mies);
            screen->show();
            QApplication::processEvents();
            RecordIteration(state, SecondsSince(start));
            if (screen->Record().PitId == 0)
                throw DbError(QStringLiteral("June's declaration was not loaded"));
            screen.reset();
        }
    });
}

// What the first keystrokes into the screen's completing edits cost altogether: each
// dictionary (the offices, countries, districts, communes, towns, streets and post offices
// of the declaration headers, each value once, and the first names) read once.
void Pit5ScreenDictionaries(benchmark::State& state) {
    Run(state, [&] {
        for (auto _ : state) {
            OpenLookups();
            OpenImiona();
            state.PauseTiming();
            CloseLookups();
            state.ResumeTiming();
        }
    });
}

// The business income typed anew and left: stored, the declaration recomputed (with its
// look-up of the earlier months' contributions) and every amount of the screen shown again.
void Pit5ScreenAmount(benchmark::State& state) {
    Run(state, [&] {
        TPit5_15Frm screen;
        screen.Open(Sample(), Rok, Mies);
        screen.show();
        QApplication::setActiveWindow(&screen);
        screen.activateWindow();
        auto* f19 = screen.findChild<TGSkEditCalc*>(QStringLiteral("F19"));
        for (int wait = 0; wait < 100 && !f19->hasFocus(); ++wait) {
            f19->setFocus();
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        if (!f19->hasFocus())
            throw DbError(QStringLiteral("the amount edit did not get the focus"));
        const Currency base = screen.Record().GetValue(19);
        int i = 0;
        for (auto _ : state) {
            TimedIteration timed(state);
            f19->setText(QString::number(300000 + (++i % 2)));
            CommitFocusedInput(&screen);
        }
        if (screen.Record().GetValue(19) == base || screen.Record().GetValue(21).IsZero())
            state.SkipWithError("the amount typed did not reach the record");
    });
}

} // namespace

BENCHMARK(Pit5ScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(Pit5ScreenDictionaries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(Pit5ScreenAmount)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The declarations list on the office data: opened for a taxpayer with ten years of
// monthly PIT-5 and VAT-7 declarations, then switched between kinds and years as a user
// does. Each refresh reads the list again, opens the attachments of its first row and
// repaints the window.

#include "BenchClient.h"
#include "IterationTimes.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "platform/DbError.h"
#include "platform/Query.h"
#include "shell/TEwidarFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int FirstYear = 2000, Years = 10;

// A taxpayer of the benchmark's own with a declaration of each kind for every month of
// ten years.
int Sample() {
    static const int podatId = [] {
        const int id =
            AddBenchTaxpayer({{QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Wiśniewski"))},
                              {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Tomasz"))}});
        Transaction tr(&DM->Baza);
        Query q(&DM->Baza, &tr);
        q.SetSQL(
            {QStringLiteral("insert into Pity (PitId, PodatId, Firma, Symbol, Wersja, Rok, Mies, DoZaplaty, "
                            "Data_Wpr)"),
             QStringLiteral("values (:PitId, :PodatId, 'N', :Symbol, :Wersja, :Rok, :Mies, :DoZaplaty, "
                            ":DataWpr)")});
        // Each value is set from a named one: GCC 12 at -O3 warns falsely about moving a
        // temporary into a parameter's variant.
        for (const auto& [symbol, wersja] : {std::pair{"P5", "15"}, std::pair{"V7", "9"}})
            for (int rok = FirstYear; rok < FirstYear + Years; ++rok)
                for (int mies = 1; mies <= 12; ++mies) {
                    const std::pair<const char*, FieldValue> values[] = {
                        {"PitId", FieldValue(NewPitId())},
                        {"PodatId", FieldValue(id)},
                        {"Symbol", FieldValue(QString::fromLatin1(symbol))},
                        {"Wersja", FieldValue(QString::fromLatin1(wersja))},
                        {"Rok", FieldValue(rok)},
                        {"Mies", FieldValue(mies)},
                        {"DoZaplaty", FieldValue(Currency::FromZloty(1000 + mies))},
                        {"DataWpr", FieldValue(QDate(rok, mies, 20))}};
                    for (const auto& [name, value] : values)
                        q.ParamByName(QLatin1String(name)) = value;
                    q.ExecSQL();
                }
        tr.Commit();
        return id;
    }();
    return podatId;
}

// One refresh after another: the kind switched between PIT-5 and VAT-7 and the year
// moved through the ten, each until the window has repainted.
void ListRefresh(benchmark::State& state) {
    try {
        const int podatId = Sample();
        TEwidarFrm list;
        list.Open(podatId, false);
        list.FEwidar->setCurrentText(QStringLiteral("PIT-5"));
        list.show();
        QApplication::processEvents();
        int i = 0;
        for (auto _ : state) {
            const auto start = Clock::now();
            if (++i % 2 == 0)
                list.FEwidar->setCurrentText(list.FEwidar->currentText() == QStringLiteral("PIT-5")
                                                 ? QStringLiteral("VAT-7")
                                                 : QStringLiteral("PIT-5"));
            else
                list.FRok->setValue(FirstYear + (i / 2) % Years);
            list.MainGrid->viewport()->repaint();
            RecordIteration(state, SecondsSince(start));
            if (list.MainGrid->model()->rowCount() != 12)
                throw DbError(QStringLiteral("the list does not show the twelve months"));
        }
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

} // namespace

BENCHMARK(ListRefresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

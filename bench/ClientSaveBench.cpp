// "Zapisz" in the taxpayer editor, as a user corrects a taxpayer from the main window:
// the window given its idle time to read the registers, a taxpayer in the middle of the
// register found through the search edit, the editor opened on it ("Popraw"), the NIP
// changed and "Zapisz" pressed. Timed from the press until the grid has repainted with
// the saved row current; the opening of the editor is shown beside (open_ms).

#include "IterationTimes.h"
#include "RegisterIdle.h"
#include "core/DataModule.h"
#include "platform/Prompt.h"
#include "platform/Query.h"
#include "shell/TMainForm.h"
#include "shell/TPodatnikFrm.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The surname in the middle of the register, whatever its size.
QString MiddleSurname() {
    Query& q = DM->q;
    if (DM->trq.InTransaction())
        DM->trq.Commit();
    q.SetSQL({QStringLiteral("select count(*) from PODATNIK")});
    q.Open();
    const int count = q.FieldByName(u"COUNT").AsInteger();
    q.SetSQL({QStringLiteral(
                  "select NAZWISKO from PODATNIK order by NAZWISKO offset %1 rows fetch next 1 row only")
                  .arg(count / 2)});
    q.Open();
    const QString surname = q.FieldByName(u"NAZWISKO").AsString().trimmed();
    DM->trq.Commit();
    return surname;
}

void ClientSave(benchmark::State& state) {
    RecordingPrompt prompt; // a failed save is told here instead of in a message box
    ScopedPrompt scoped(prompt);
    if (DM->trPodatnik.InTransaction())
        DM->trPodatnik.Commit();
    DM->Podatnik.Open();
    DM->Firmy.Open();
    const QString surname = MiddleSurname();
    TMainForm form;
    TPodatnikFrm editor(&form);
    PodatnikFrm = &editor;
    form.show();
    IdleUntilRegistersRead(std::chrono::seconds(30));
    form.EdSzukaj->setText(surname.toLower());
    QApplication::processEvents();
    const int podatId = DM->Podatnik.FieldByName(u"PODATID").AsInteger();
    const QString nips[] = {QStringLiteral("526-000-12-46"), QStringLiteral("873-000-11-22")};
    std::vector<double> opened;
    int i = 0;
    for (auto _ : state) {
        // The window's idle time between two corrections, in which it reads on.
        IdleUntilRegistersRead(std::chrono::seconds(5));
        const QString nip = nips[i++ % 2];
        Clock::time_point open, press;
        QTimer::singleShot(0, &editor, [&] { // once the editor waits for the user
            opened.push_back(Seconds(open, Clock::now()));
            editor.findChild<QLineEdit*>(QStringLiteral("FNIP"))->setText(nip);
            press = Clock::now();
            editor.PostBtn->click();
            if (editor.isVisible()) // the save failed; its message is in the prompt
                editor.reject();
        });
        open = Clock::now();
        form.EditBtn->click();
        QApplication::processEvents(); // the grid repaints
        RecordIteration(state, Seconds(press, Clock::now()));
        const QModelIndex current = form.GridPodat->currentIndex();
        if (!prompt.Messages().empty()) {
            state.SkipWithError(prompt.LastText().toStdString().c_str());
            break;
        }
        if (DM->Podatnik.FieldByName(u"PODATID").AsInteger() != podatId || !current.isValid() ||
            current.siblingAtColumn(2).data().toString() != nip) {
            state.SkipWithError("the grid does not show the saved taxpayer");
            break;
        }
    }
    PodatnikFrm = nullptr;
    std::sort(opened.begin(), opened.end());
    if (!opened.empty())
        state.counters["open_ms"] = opened[opened.size() / 2] * 1000;
}

} // namespace

BENCHMARK(ClientSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

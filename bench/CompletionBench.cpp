// Keystrokes into a completing edit of an entry screen: the tax office of the PIT-5 screen
// of edition 15, which completes from the list of tax offices.
//  - FirstCompletingKeystroke: the first letter typed in a process that has read no list
//    before, as after the program's start: a fresh process starts as the program does
//    (the data module, the main window with its registers shown, the editors), leaves the
//    main window idle for the argument's milliseconds (0: none, as the quickest user; 2000:
//    the time a user takes to reach a declaration), opens the screen on the register's
//    first taxpayer and types the letter at once; timed until the completion shows.
//  - LaterCompletingKeystroke: every keystroke after it, typing the completed name on,
//    letter by letter, and again from its first letter.

#include "ChildRun.h"
#include "IterationTimes.h"
#include "ProgramCopies.h"
#include "core/DataModule.h"
#include "screens/pit/PitScreens.h"
#include "shell/ApplicationMain.h"
#include "shell/TMainForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int LaterKeystrokes = 40;

// One letter typed into the edit; the seconds until the edit shows the completion of the
// text typed so far (complete), or until the letter is in (at the end of the name, where
// nothing is left to complete). 0 when that did not happen in 10 s.
double Type(QLineEdit* edit, QChar letter, bool complete) {
    const QString typed =
        edit->text().left(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) + letter;
    const auto start = Clock::now();
    const int key = letter.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(edit, &release);
    const auto shown = [&] {
        return edit->text().startsWith(typed, Qt::CaseInsensitive) &&
               (complete ? edit->text().size() > typed.size() : true);
    };
    while (!shown() && Clock::now() - start < std::chrono::seconds(10))
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    edit->repaint();
    const auto end = Clock::now();
    return shown() ? std::chrono::duration<double>(end - start).count() : 0;
}

// In the fresh process: prints "first SECONDS", then "later SECONDS" per later keystroke.
int CompletionChild() {
    StartupObjects objects;
    if (!ConnectDatabase(qEnvironmentVariable("EWIDAR_BENCH_SETTINGS"), nullptr))
        return 2;
    MainForm->show();
    QApplication::processEvents();
    const auto idle = std::chrono::milliseconds(qEnvironmentVariableIntValue("EWIDAR_BENCH_IDLE_MS"));
    for (const auto until = Clock::now() + idle; Clock::now() < until;)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    TPit5_15Frm screen;
    screen.Open(DM->Podatnik.FieldByName(u"PODATID").AsInteger(), 2006, 6);
    screen.show();
    QApplication::setActiveWindow(&screen);
    auto* edit = screen.findChild<QLineEdit*>(QStringLiteral("FUrzad"));
    for (int wait = 0; wait < 100 && !edit->hasFocus(); ++wait) {
        edit->setFocus();
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    edit->setText(QString());
    const double first = Type(edit, u'U', true);
    const QString name = edit->text();
    if (first == 0 || name.size() < 2)
        return 3;
    std::printf("first %.9f\n", first);
    for (int k = 0, at = 1; k < LaterKeystrokes; ++k, ++at) {
        if (at == name.size()) { // the whole name typed: again from its first letter
            edit->setText(QString());
            at = 0;
        }
        const double later = Type(edit, name[at], at + 1 < name.size());
        if (later == 0)
            return 3;
        std::printf("later %.9f\n", later);
    }
    return 0;
}
const bool registered = RegisterChildPart("completion", &CompletionChild);

// The keystroke times of one fresh process, by kind ("first" or "later"); the program
// idle for idleMs after its start.
std::vector<double> Keystrokes(const QString& kind, int idleMs = 0) {
    if (!Programs().Error.empty())
        throw std::runtime_error(Programs().Error);
    std::vector<double> times;
    const QStringList environment = {QStringLiteral("EWIDAR_BENCH_SETTINGS=") + Programs().OfficeSettings,
                                     QStringLiteral("EWIDAR_BENCH_IDLE_MS=%1").arg(idleMs)};
    for (const QString& line : RunInChild("completion", environment, 300000))
        if (line.section(u' ', 0, 0) == kind)
            times.push_back(line.section(u' ', 1).toDouble());
    if (times.empty())
        throw std::runtime_error("the completion did not show");
    return times;
}

void FirstCompletingKeystroke(benchmark::State& state) {
    try {
        for (auto _ : state)
            RecordIteration(state, Keystrokes(QStringLiteral("first"), int(state.range(0))).front());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void LaterCompletingKeystroke(benchmark::State& state) {
    try {
        const std::vector<double> times = Keystrokes(QStringLiteral("later"));
        size_t i = 0;
        for (auto _ : state)
            RecordIteration(state, times.at(i++));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace

BENCHMARK(FirstCompletingKeystroke)
    ->Arg(0)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(15);
BENCHMARK(LaterCompletingKeystroke)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(LaterKeystrokes);

#pragma once

// Acts on modal windows that open one inside the other, as a user does: each step waits
// until a window of its class is the active modal window (one other than the window the
// previous step acted on), then acts on it. A step that opens a further window does not
// wait for it: the steps run from the event loops of the windows themselves. When every
// step is done, the windows still open are closed; a window no step expected is reported,
// and so is anything still open when time runs out, so a test never hangs.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

struct ModalStep {
    const char* ClassName; // or the window's object name
    std::function<void(QWidget*)> Act;
};

inline void RunModalSteps(const std::function<void()>& open, std::vector<ModalStep> steps,
                          int timeoutMs = 20000) {
    std::size_t next = 0;
    QPointer<QWidget> last;
    std::vector<QPointer<QWidget>> handled;
    bool acting = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (acting || modal == nullptr)
            return;
        if (clock.elapsed() > timeoutMs) {
            ADD_FAILURE() << "still open: " << modal->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        if (next >= steps.size()) {
            // Every step is done: what is still open is closed, and a window no step
            // acted on is a window the test did not expect.
            if (std::find(handled.begin(), handled.end(), modal) == handled.end())
                ADD_FAILURE() << "unexpected window: " << modal->metaObject()->className();
            handled.push_back(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        if (modal == last)
            return;
        const auto expected = [&](const char* name) {
            return qstrcmp(modal->metaObject()->className(), name) == 0 ||
                   modal->objectName() == QLatin1String(name);
        };
        if (expected(steps[next].ClassName)) {
            last = modal;
            handled.push_back(modal);
            acting = true;
            const ModalStep step = steps[next++];
            // The step runs from the window's own event loop, so that a window it opens
            // does not stop the polling.
            QTimer::singleShot(0, modal, [step, modal, &acting] {
                acting = false;
                step.Act(modal);
            });
        }
    });
    poll.start();
    open();
    EXPECT_EQ(next, steps.size()) << "steps left undone";
}

// Runs a function once the current event has been handled (a click that opens a modal
// window, for example, without waiting for it).
template <class F> void Later(QObject* context, F f) {
    QTimer::singleShot(0, context, std::move(f));
}

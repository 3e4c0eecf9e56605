/*
 * Routes messages and questions through one process-wide pointer, falling back to a logging prompt
 * while it is null. The recording prompt instead stores them in call order.
 */
#include "Prompt.h"

#include <QtGlobal>
#include <utility>

namespace {
Prompt* installed = nullptr;

// What a process without an installed prompt does: it tells the error output.
class UnattendedPrompt : public Prompt {
public:
    void Warning(const QString& text, const QString& caption) override {
        // The text is an argument, not the format, so a percent sign in it prints unchanged.
        qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
    }
    bool Confirm(const QString& text, const QString& caption) override {
        qWarning("%s: %s (Nie)", qUtf8Printable(caption), qUtf8Printable(text));
        return false;
    }
};
} // namespace

Prompt& Prompt::Current() {
    // Built on the first call and kept until exit, so the returned reference outlives the call.
    static UnattendedPrompt unattended;
    return installed ? *installed : unattended;
}

Prompt* Prompt::Install(Prompt* prompt) {
    return std::exchange(installed, prompt);
}

void RecordingPrompt::Warning(const QString& text, const QString& caption) {
    shown_.push_back({Shown::Kind::Warning, text, caption});
}

bool RecordingPrompt::Confirm(const QString& text, const QString& caption) {
    shown_.push_back({Shown::Kind::Confirm, text, caption});
    // With only true queued, the first question gets true and the second DefaultAnswer.
    if (answers_.empty())
        return DefaultAnswer;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

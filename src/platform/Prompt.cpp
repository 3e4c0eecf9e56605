#include "Prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {
Prompt* installed = nullptr;

// The program's texts break lines with a bare carriage return; show those as line breaks.
QString ShownText(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}
} // namespace

Prompt& Prompt::Current() {
    static MessageBoxPrompt boxes;
    return installed ? *installed : boxes;
}

Prompt* Prompt::Install(Prompt* prompt) {
    return std::exchange(installed, prompt);
}

void MessageBoxPrompt::Warning(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Warning, caption, ShownText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool MessageBoxPrompt::Confirm(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption, ShownText(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

void RecordingPrompt::Warning(const QString& text, const QString& caption) {
    shown_.push_back({Shown::Kind::Warning, text, caption});
}

bool RecordingPrompt::Confirm(const QString& text, const QString& caption) {
    shown_.push_back({Shown::Kind::Confirm, text, caption});
    if (answers_.empty())
        return DefaultAnswer;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// The program's texts break lines with a bare carriage return; show those as line breaks.
QString ShownText(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}
} // namespace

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

#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

namespace {

// A zero-width space: where a line may break, unseen.
constexpr QChar LineMayBreak(0x200B);
// A run of characters without a blank or a slash longer than this (a long folder's or
// file's name) may not fit a line of a message box, which wraps its text between words
// only: the run's end would be cut off at the box's edge.
constexpr qsizetype LongestRun = 60;

bool BreaksARun(QChar c) {
    return c.isSpace() || c == u'/';
}

// The text with a line allowed to break after every character of each run too long to wrap
// (never inside a character written as two, nor before an accent of the letter before it).
QString WrappableAnywhere(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !BreaksARun(text[end]))
            ++end;
        for (qsizetype i = start; i < end; ++i) {
            out += text[i];
            if (end - start > LongestRun && i + 1 < end && !text[i].isHighSurrogate() &&
                !text[i + 1].isMark())
                out += LineMayBreak;
        }
        if (end < text.size())
            out += text[end];
        start = end + 1;
    }
    return out;
}

// The program's texts break lines with a bare carriage return; show those as line breaks.
QString ShownText(QString text) {
    return WrappableAnywhere(text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n'));
}

// While a box with unseen breaks is open, what is copied from its text goes to the
// clipboard without them, as the program wrote it.
class CopiesAsWritten {
public:
    explicit CopiesAsWritten(const QString& shown) {
        if (!shown.contains(LineMayBreak))
            return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        connection_ = QObject::connect(clipboard, &QClipboard::dataChanged, [clipboard, shown] {
            const QString copied = clipboard->text();
            if (copied.contains(LineMayBreak) && shown.contains(copied))
                clipboard->setText(QString(copied).remove(LineMayBreak));
        });
    }
    ~CopiesAsWritten() { QObject::disconnect(connection_); }
    CopiesAsWritten(const CopiesAsWritten&) = delete;
    CopiesAsWritten& operator=(const CopiesAsWritten&) = delete;

private:
    QMetaObject::Connection connection_;
};

int Shown(QMessageBox::Icon icon, const QString& text, const QString& caption,
          QMessageBox::StandardButtons buttons) {
    const QString shown = ShownText(text);
    QMessageBox box(icon, caption, shown, buttons, QApplication::activeWindow());
    const CopiesAsWritten copies(shown);
    return box.exec();
}

} // namespace

void MessageBoxPrompt::Warning(const QString& text, const QString& caption) {
    Shown(QMessageBox::Warning, text, caption, QMessageBox::Ok);
}

bool MessageBoxPrompt::Confirm(const QString& text, const QString& caption) {
    return Shown(QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// The real message boxes: their text as the program wrote it, every line inside the box.

#include "platform/MessageBoxPrompt.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QChar Unseen(0x200B);

// A warning shown by the prompt, looked at while it is open, then answered.
void WhileShown(const QString& text, const std::function<void(QMessageBox&, QLabel&)>& look) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr) {
            seen = true;
            look(*box, *label);
        }
        box->accept();
    });
    MessageBoxPrompt().Warning(text, QStringLiteral("Uwaga"));
    EXPECT_TRUE(seen);
}

// A path with a file name of 300 characters wraps inside the box, to its end; a text whose
// words fit is shown exactly as written. Either way the text reads as the program wrote it,
// its carriage returns as line breaks.
TEST(MessageBoxPrompt, EveryLineOfTheTextStaysInsideTheBox) {
    const QString longName = QStringLiteral("/home/biuro/") + QString(296, u'B') + QStringLiteral(".fdb");
    struct Case {
        const char* what;
        QString text;
        bool wrappedAnywhere;
    };
    const Case cases[] = {
        {"a file name of 300 characters",
         QStringLiteral("Nie udało się połączyć z bazą: ") + longName +
             QStringLiteral("\r\rŚcieżka pliku bazy danych jest za długa albo ma za długą nazwę folderu "
                            "lub pliku."),
         true},
        {"Polish letters and accents written apart in a long name",
         QStringLiteral("Plik: /dane/") + QString(40, u'ż') + QString(40, u'z') + QChar(0x0307) +
             QString(40, u'Ł') + QStringLiteral(".FDB"),
         true},
        {"words that fit",
         QStringLiteral("Nie udało się połączyć z bazą: /home/biuro/.local/share/Ewidar/EWIDAR.FDB\r\r"
                        "Nie ma takiego pliku bazy danych."),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString written = QString(c.text).replace(u'\r', u'\n');
        WhileShown(c.text, [&](QMessageBox& box, QLabel& label) {
            EXPECT_EQ(QString(label.text()).remove(Unseen), written);
            EXPECT_EQ(label.text().contains(Unseen), c.wrappedAnywhere);
            // No accent stands apart from its letter.
            EXPECT_FALSE(label.text().contains(QString(Unseen) + QChar(0x0307)));
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_LE(box.width(), screen.width());
            // Its longest unbroken run fits the label's width, and the label is as tall as
            // its text wrapped to that width.
            EXPECT_LE(label.minimumSizeHint().width(), label.width());
            EXPECT_GE(label.height(), label.heightForWidth(label.width()));
        });
    }
}

// What is copied from a box's text goes to the clipboard without the unseen breaks.
TEST(MessageBoxPrompt, TextCopiedFromTheBoxIsTheTextAsWritten) {
    const QString name = QString(100, u'B') + QStringLiteral(".fdb");
    WhileShown(QStringLiteral("Plik: /dane/") + name, [&](QMessageBox&, QLabel& label) {
        const QString selected = label.text().mid(label.text().indexOf(u'B'));
        ASSERT_TRUE(selected.contains(Unseen));
        QGuiApplication::clipboard()->setText(selected);
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), name);
    });
}

} // namespace

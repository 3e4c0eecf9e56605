// A key pressed with Alt that no shortcut takes types nothing and moves no list; the
// window's mnemonics still work, and keys typed without Alt alone are typed.

#include "controls/AltKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Window {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);
    QPushButton* add = new QPushButton(QStringLiteral("&Dodaj"), &window);
    QPushButton* print = new QPushButton(QStringLiteral("&Nadruk"), &window);
    int added = 0;

    Window() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(list),
                           static_cast<QWidget*>(add), static_cast<QWidget*>(print)})
            layout->addWidget(w);
        list->addItems({QStringLiteral("CIT-2"), QStringLiteral("NIP-2"), QStringLiteral("VAT-7")});
        print->setEnabled(false);
        QObject::connect(add, &QPushButton::clicked, [this] { ++added; });
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(AltKeysTest, AnAltKeyNoShortcutTakesTypesNothing) {
    const std::unique_ptr<QObject> filter(DropUnusedAltKeys(qApp));
    struct Case {
        const char* what;
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        QString typed;
    };
    const Case cases[] = {
        {"Alt+Q", Qt::Key_Q, QStringLiteral("q"), Qt::AltModifier, QString()},
        {"Alt+Shift+Q", Qt::Key_Q, QStringLiteral("Q"), Qt::AltModifier | Qt::ShiftModifier, QString()},
        {"Alt+5", Qt::Key_5, QStringLiteral("5"), Qt::AltModifier, QString()},
        {"q", Qt::Key_Q, QStringLiteral("q"), Qt::NoModifier, QStringLiteral("q")},
        {"AltGr+Q as Ctrl+Alt", Qt::Key_Q, QStringLiteral("@"), Qt::AltModifier | Qt::ControlModifier,
         QStringLiteral("@")},
        {"a Polish letter", Qt::Key_A, QString::fromUtf8("ą"), Qt::AltModifier, QString::fromUtf8("ą")},
    };
    for (const Case& c : cases) {
        Window w;
        w.edit->setFocus();
        QTest::sendKeyEvent(QTest::Click, w.edit, c.key, c.text, c.modifiers);
        EXPECT_EQ(w.edit->text(), c.typed) << c.what;
    }

    // The mnemonic of an enabled button presses it; that of a disabled one leaves the
    // focused list on its item.
    Window w;
    w.list->setFocus();
    QTest::keyClick(w.list, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.added == 1; })); // the button clicks itself a moment later
    QTest::keyClick(w.list, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w.list->currentText(), QStringLiteral("CIT-2"));
}

} // namespace

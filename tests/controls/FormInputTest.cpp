// Handing over the focused control's text before a command, and dialogs with placement.

#include "controls/FormInput.h"

#include "Typing.h"
#include "controls/DateEditN.h"
#include "controls/SpinEditW.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
struct Form {
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    TSpinEditW* size = new TSpinEditW(&window);
    TDateEditN* date = new TDateEditN(&window);
    QPushButton* save = new QPushButton(QStringLiteral("&Zapisz"), &window);

    Form() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{name, size, date, save})
            layout->addWidget(w);
        size->SetMinValue(6);
        size->SetMaxValue(15);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};
} // namespace

TEST(FormInputTest, FocusedControlHandsItsTextOverBeforeTheCommand) {
    Form form;
    int finished = 0;
    int exits = 0;
    QObject::connect(form.name, &QLineEdit::editingFinished, [&] { ++finished; });
    OnExit(form.name, [&] { ++exits; });

    form.name->setFocus();
    TypeText(form.name, QStringLiteral("Kowalski"));
    CommitFocusedInput(&form.window);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(exits, 1);

    // Leaving the control for another one runs its exit handler too.
    form.size->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exits, 2);
    auto* spinText = form.size->findChild<QLineEdit*>();
    spinText->selectAll();
    TypeText(spinText, QStringLiteral("40"));
    CommitFocusedInput(&form.window);
    EXPECT_EQ(form.size->Value(), 15);

    form.date->setFocus(Qt::TabFocusReason);
    QSignalSpy dateChanged(form.date, &TDateEditN::DateChanged);
    form.date->Editor()->setCursorPosition(0);
    TypeText(form.date->Editor(), QStringLiteral("01012006"));
    CommitFocusedInput(&form.window);
    ASSERT_EQ(dateChanged.count(), 1);
    EXPECT_EQ(dateChanged.at(0).at(0).toDate(), QDate(2006, 1, 1));
    EXPECT_EQ(exits, 2); // the name edit was not committed again
}

TEST(FormInputTest, NothingHappensWhenTheFocusIsOutsideTheForm) {
    Form form;
    QWidget* part = new QWidget(&form.window);
    form.window.layout()->addWidget(part);
    int exits = 0;
    OnExit(form.name, [&] { ++exits; });
    form.name->setFocus();
    CommitFocusedInput(part); // the focused edit is not inside this part
    CommitFocusedInput(nullptr);
    EXPECT_EQ(exits, 0);
}

namespace {
// The settings store in a folder of the test's own, and the dialog "TProbaFrm" closed there
// at the given place.
void CloseProbaAt(const QTemporaryDir& dir, const QRect& place) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    TPlacedDialog dialog(QStringLiteral("TProbaFrm"));
    dialog.show();
    dialog.setGeometry(place);
    dialog.accept();
}
} // namespace

TEST(FormInputTest, PlacedDialogReopensWhereItWasClosed) {
    QTemporaryDir dir;
    CloseProbaAt(dir, QRect(40, 60, 300, 200));
    TPlacedDialog again(QStringLiteral("TProbaFrm"));
    again.show();
    EXPECT_EQ(again.geometry(), QRect(40, 60, 300, 200));
}

// A placement stored off the screen, or with a size no window can have (a settings store
// edited by hand or written on a larger screen), opens the window whole on the screen.
TEST(FormInputTest, PlacedDialogStoredOffTheScreenOpensOnIt) {
    QTemporaryDir dir;
    CloseProbaAt(dir, QRect(40, 60, 300, 200));
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnok"),
                    QStringLiteral("Ewidar"));
    store.beginGroup(QStringLiteral("TProbaFrm"));
    store.setValue(QStringLiteral("Left"), -99999);
    store.setValue(QStringLiteral("Top"), -99999);
    store.setValue(QStringLiteral("Width"), -5);
    store.setValue(QStringLiteral("Height"), 2147483647);
    store.endGroup();
    store.sync();

    TPlacedDialog again(QStringLiteral("TProbaFrm"));
    again.show();
    // Its corner on the screen (the window system may add its frame) and its size within it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = again.geometry();
    EXPECT_TRUE(screen.contains(placed.topLeft())) << placed.x() << "," << placed.y();
    EXPECT_LE(placed.width(), screen.width());
    EXPECT_LE(placed.height(), screen.height());
    EXPECT_GE(again.width(), 160);
}

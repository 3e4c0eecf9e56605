#pragma once

// Shared by the entry-screen tests: a fixture with a database, the registers and a
// settings store of its own; typing into a screen's controls as the user does; and the
// check that runs over any screen description (ScreenConsistency.h).

#include "ScreenConsistency.h"
#include "records/RecordTesting.h"
#include "screens/EntryScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <set>

class ScreenTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // Placements go to a settings folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }

    // The screen made for the test, opened with the keys and shown; it stays until the next
    // one, CloseScreen or the end of the test, and always goes before the data module whose
    // tables its grids show, as in the program.
    template <class S, class... Keys> S& Opened(std::unique_ptr<S> made, Keys... keys) {
        S& screen = *made;
        screen_ = std::move(made);
        screen.Open(keys...);
        ShowActive(screen);
        return screen;
    }
    void CloseScreen() { screen_.reset(); }
    void TearDown() override {
        CloseScreen();
        RecordTest::TearDown();
    }

    // Shows the screen as the active window, so that focus moves as it does for a user.
    static void ShowActive(QWidget& screen) {
        screen.show();
        QApplication::setActiveWindow(&screen);
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    template <class W = QWidget> static W* Control(QWidget& screen, const QString& name) {
        W* w = screen.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
        return w;
    }

    // Gives the control the focus (showing its page), replaces its text by typing.
    static void Type(QWidget& screen, const QString& name, const QString& text) {
        QWidget* w = Control(screen, name);
        ASSERT_NE(w, nullptr);
        FocusOn(screen, w);
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->selectAll();
        else
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        for (const QChar ch : text) {
            // Key events exist for ASCII only; other letters are inserted as a keyboard
            // layout would insert them.
            if (ch.unicode() < 128)
                QTest::keyClicks(target, QString(ch));
            else if (auto* line = qobject_cast<QLineEdit*>(target))
                line->insert(QString(ch));
        }
    }
    // Types, then leaves the control with Tab.
    static void Enter(QWidget& screen, const QString& name, const QString& text) {
        Type(screen, name, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    static void FocusOn(QWidget& screen, QWidget* w) {
        auto* pages = screen.findChild<QTabWidget*>(QStringLiteral("PageControl"));
        for (int i = 0; pages && i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(w))
                pages->setCurrentIndex(i);
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    static QString LabelText(QWidget& screen, const QString& name) {
        auto* label = Control<QLabel>(screen, name);
        return label ? label->text() : QString();
    }
    static bool Checked(QWidget& screen, const QString& name) {
        auto* box = Control<QCheckBox>(screen, name);
        return box && box->isChecked();
    }
    static void Click(QWidget& screen, const QString& name) {
        auto* box = Control<QCheckBox>(screen, name);
        ASSERT_NE(box, nullptr);
        FocusOn(screen, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }

    // Types the largest amount of fourteen whole digits into the screen's entered amounts in
    // turn, each left, until the record's sums would leave the range of amounts: that entry
    // is refused with the message, its edit and every computed label showing what they
    // showed before.
    template <class R> static void ExpectSumsKeptInRange(EntryScreen<R>& screen) {
        std::vector<QString> edits;
        screen.Description().ForEachCell([&](const CellDescription<R>& cell) {
            const FieldEntry<R>* f = record::Find<R>(ValueKind::Kwota, cell.Pole);
            if (cell.Kind == CellKind::Amount && cell.ByPosition && f != nullptr &&
                f->Rule.Limit < Currency())
                edits.push_back(cell.ControlName());
        });
        auto labels = [&screen] {
            QStringList texts;
            for (const QLabel* label : screen.template findChildren<QLabel*>())
                if (label->objectName().endsWith(QLatin1String("Lbl")))
                    texts << label->objectName() + QLatin1Char('=') + label->text();
            return texts;
        };
        ShownMessages().Clear();
        for (const QString& name : edits) {
            auto* edit = Control<TGSkEditCalc>(screen, name);
            const Currency before = edit->Value();
            const QStringList computed = labels();
            Enter(screen, name, QStringLiteral("99999999999999"));
            if (ShownMessages().Messages().empty())
                continue;
            EXPECT_EQ(ShownMessages().LastText(), AmountOutOfRange::Message()) << name.toStdString();
            EXPECT_EQ(edit->Value(), before) << name.toStdString();
            EXPECT_EQ(labels(), computed) << name.toStdString();
            return;
        }
        ADD_FAILURE() << "no amount was refused";
    }

    // An impossible date typed into the date edit `name` is refused with one message; the
    // edit shows again the date typed before, which is what the record then holds.
    template <class R> static void ExpectImpossibleDateRefused(EntryScreen<R>& screen, const QString& name) {
        Enter(screen, name, QStringLiteral("05032006"));
        ShownMessages().Clear();
        Enter(screen, name, QStringLiteral("31022006"));
        ASSERT_EQ(ShownMessages().Messages().size(), 1u) << name.toStdString();
        EXPECT_EQ(ShownMessages().LastText(), QString::fromUtf8(TDateEditN::RefusedMessage));
        auto* date = Control<TDateEditN>(screen, name);
        EXPECT_EQ(date->Date(), QDate(2006, 3, 5));
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        screen.Description().ForEachCell([&](const CellDescription<R>& cell) {
            if (cell.ControlName() == name) {
                EXPECT_EQ(std::get<QDate>(EntryScreen<R>::Held(cell, screen.Record())), QDate(2006, 3, 5));
            }
        });
    }

private:
    std::unique_ptr<QWidget> screen_;
    QTemporaryDir settings_;
};

// The amount shown by the screens' formats: thousands grouped with a non-breaking space.
inline QString Grouped(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

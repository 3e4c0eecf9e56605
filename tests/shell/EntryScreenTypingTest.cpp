// What a clerk's hand does on an entry screen changes only what the clerk sees change: the
// wheel scrolls the page past counts and lists without turning them; Esc closes an open
// completion or list, not the screen, and on the screen itself cancels without a question;
// a typed amount is the one number shown, summed, saved and reopened, and a sign after it
// or brackets around it are refused.

#include "FormSides.h"
#include "controls/Krata.h"
#include "controls/Wheel.h"
#include "screens/EntryScreenBase.h"
#include "screens/ScreenTesting.h"
#include "screens/pit/Pit5ScreenTesting.h"
#include "screens/pit/PitScreens.h"
#include "screens/vat/VatScreens.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <functional>

using namespace currency_literals;

namespace {

// What a count or a list holds.
QString Held(QWidget* w) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return spin->text();
    return static_cast<QComboBox*>(w)->currentText();
}

// A count or a list set off its ends, so that the wheel could turn it either way.
void SetMidway(QWidget* w) {
    if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->setValue(std::clamp(1, spin->minimum(), spin->maximum()));
    else if (auto* list = qobject_cast<QComboBox*>(w); list != nullptr && list->count() > 2)
        list->setCurrentIndex(1);
}

class EntryScreenTypingTest : public ScreenTest {
protected:
    // Every page but the verification of every entry screen, shown in turn: `visit` is given
    // the screen and the page and answers how many of its controls it tried; each screen
    // named in `tried` must have had some.
    template <class Visit> void OnEveryPage(std::initializer_list<const char*> tried, Visit visit) {
        for (const form_sides::FormCase& row : form_sides::FormCases()) {
            const std::unique_ptr<TEntryScreen> screen = row.MakeScreen();
            ShowActive(*screen);
            int met = 0;
            for (int page = 0; page + 1 < screen->PageControl()->count(); ++page) {
                screen->PageControl()->setCurrentIndex(page);
                QApplication::processEvents();
                met += visit(*screen, page);
            }
            for (const char* name : tried) {
                if (screen->objectName() == QLatin1String(name)) {
                    EXPECT_GT(met, 0) << name;
                }
            }
        }
    }
};

// Every count and list of every page of every screen, another field focused: a notch of the
// wheel either way over it leaves its value and the focus as they were.
TEST_F(EntryScreenTypingTest, WheelOverAnUnfocusedCountOrListChangesNothingOnAnyScreen) {
    OnEveryPage({"VatR_7Frm", "Cit2_16Frm"}, [](TEntryScreen& screen, int page) {
        QWidget* shown = screen.PageControl()->widget(page);
        std::vector<QWidget*> turned;
        for (QWidget* w : shown->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisible() &&
                w->isEnabled())
                turned.push_back(w);
        for (QWidget* w : turned) {
            const std::string where = screen.objectName().toStdString() + " " + w->objectName().toStdString();
            SetMidway(w);
            screen.CancelBtn()->setFocus(Qt::TabFocusReason);
            const QString before = Held(w);
            WheelOver(w, -1);
            WheelOver(w, 1);
            WheelOver(w, 1);
            EXPECT_EQ(Held(w), before) << where;
            EXPECT_EQ(QApplication::focusWidget(), screen.CancelBtn()) << where;
        }
        return static_cast<int>(turned.size());
    });
}

// A click on a position's box beside its field (on the box's number and caption, or its
// margin) puts the cursor in that field, on every page of every screen: what is typed
// next lands where the clerk aimed, not nowhere.
TEST_F(EntryScreenTypingTest, AClickOnAPositionsBoxPutsTheCursorInItsField) {
    OnEveryPage({"Pit5_15Frm", "Cit2_16Frm", "Nip1_4Frm"}, [](TEntryScreen& screen, int page) {
        int met = 0;
        for (QWidget* input : screen.PageInputs(page)) {
            auto* box = qobject_cast<TKrata*>(input->parentWidget());
            if (box == nullptr || !input->isVisible() || !input->isEnabled())
                continue;
            const std::string where =
                screen.objectName().toStdString() + " " + input->objectName().toStdString();
            screen.CancelBtn()->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(1, 1));
            const QWidget* focused = QApplication::focusWidget();
            EXPECT_TRUE(focused == input || input->isAncestorOf(focused)) << where;
            ++met;
        }
        return met;
    });
}

// The same count focused turns with the wheel: the wheel is the clerk's when the clerk
// chose the field.
TEST_F(EntryScreenTypingTest, WheelTurnsTheFocusedCount) {
    const int client = AddCompany();
    auto& screen = Opened(std::make_unique<TVatR_7Frm>(), 0, client);
    auto* month = Control<QSpinBox>(screen, QStringLiteral("F31a"));
    ASSERT_NE(month, nullptr);
    month->setValue(6);
    FocusOn(screen, month);
    WheelOver(month, 1);
    EXPECT_EQ(month->value(), 7);
}

// Esc with a list open (the completion of the voivodeship, the country list, the calendar
// of a date) closes that list only; the screen stays, and the next Esc on the screen
// itself cancels it without a question. Keys go through the screen's window as typed.
TEST_F(EntryScreenTypingTest, EscClosesAnOpenListNotTheScreen) {
    const int client = AddCompany();
    struct Case {
        const char* list;
        std::function<void(TEntryScreen&)> open;
        std::function<bool(TEntryScreen&)> stillOpen;
    };
    const Case cases[] = {
        {"completion",
         [](TEntryScreen& s) {
             Type(s, QStringLiteral("FWojew"), QStringLiteral("ma"));
             ASSERT_EQ(Control<QLineEdit>(s, QStringLiteral("FWojew"))->text(),
                       QStringLiteral("Małopolskie"));
         },
         [](TEntryScreen& s) {
             return Control<QLineEdit>(s, QStringLiteral("FWojew"))->text() != QStringLiteral("Ma");
         }},
        {"country list",
         [](TEntryScreen& s) {
             auto* picker = Control<TUECountry>(s, QStringLiteral("F25"));
             FocusOn(s, picker);
             QTest::keyClicks(picker, QStringLiteral("D"));
             ASSERT_TRUE(picker->view()->isVisible());
         },
         [](TEntryScreen& s) { return Control<TUECountry>(s, QStringLiteral("F25"))->view()->isVisible(); }},
        {"calendar",
         [](TEntryScreen& s) {
             auto* date = Control<TDateEditN>(s, QStringLiteral("F24"));
             FocusOn(s, date);
             QTest::mouseClick(date->CalendarButton(), Qt::LeftButton);
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
         },
         [](TEntryScreen&) { return QApplication::activePopupWidget() != nullptr; }},
    };
    for (const Case& c : cases) {
        TVatUEFrm& screen = Opened(std::make_unique<TVatUEFrm>(), client, 2006, 2);
        c.open(screen);
        ShownMessages().Clear();
        // An open list holds the keyboard, as the window system gives it every key while
        // the list is open: the key goes to the list's window, else to the screen's.
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->windowHandle() : screen.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(c.stillOpen(screen)) << c.list;
        ASSERT_TRUE(screen.isVisible()) << c.list;
        ShowActive(screen);
        QTest::keyClick(screen.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(screen.isVisible()) << c.list;
        EXPECT_EQ(screen.result(), QDialog::Rejected) << c.list;
        EXPECT_TRUE(ShownMessages().Messages().empty()) << c.list;
    }
}

class TypedAmountsTest : public Pit5ScreenTest<TPit5_15Frm> {
protected:
    // The text of an edit or a label, its thousands separators as plain blanks.
    static QString Shows(QWidget& screen, const QString& name) {
        QWidget* w = Control(screen, name);
        const auto* label = qobject_cast<QLabel*>(w);
        const QString text = label ? label->text() : static_cast<QLineEdit*>(w)->text();
        return QString(text).replace(QChar(0x00A0), QLatin1Char(' '));
    }
    // "12,345" typed below 1000 in the position subtracted: the edit, the difference, the
    // saved declaration and the reopened screen all hold 12,35.
    template <class S>
    void ExpectOneNumber(const std::function<S&(int pitId)>& open, const char* minuend,
                         const char* subtrahend, int pole, const char* difference, const QString& unit) {
        S& screen = open(0);
        Enter(screen, QLatin1String(minuend), QStringLiteral("1000"));
        Enter(screen, QLatin1String(subtrahend), QStringLiteral("12,345"));
        const std::string where = screen.objectName().toStdString();
        EXPECT_EQ(Shows(screen, QLatin1String(subtrahend)), QStringLiteral("12,35") + unit) << where;
        EXPECT_EQ(Shows(screen, QLatin1String(difference)), QStringLiteral("987,65") + unit) << where;
        EXPECT_EQ(screen.Record().GetValue(static_cast<unsigned>(pole)), 12.35_zl) << where;
        screen.PostBtnClick();
        ASSERT_EQ(screen.result(), QDialog::Accepted) << where;
        const int pitId = screen.Record().PitId;
        CloseScreen();
        S& again = open(pitId);
        EXPECT_EQ(again.Record().GetValue(static_cast<unsigned>(pole)), 12.35_zl) << where;
        EXPECT_EQ(Shows(again, QLatin1String(subtrahend)), QStringLiteral("12,35") + unit) << where;
        EXPECT_EQ(Shows(again, QLatin1String(difference)), QStringLiteral("987,65") + unit) << where;
        // A sign after the amount or brackets around it: refused, the amount before kept.
        for (const char* typed : {"100-", "(100)"}) {
            ShownMessages().Clear();
            Enter(again, QLatin1String(subtrahend), QLatin1String(typed));
            ASSERT_EQ(ShownMessages().Messages().size(), 1u) << where << " " << typed;
            EXPECT_EQ(ShownMessages().LastText(), QStringLiteral("Niepoprawna kwota."))
                << where << " " << typed;
            EXPECT_EQ(again.Record().GetValue(static_cast<unsigned>(pole)), 12.35_zl)
                << where << " " << typed;
            EXPECT_EQ(Shows(again, QLatin1String(difference)), QStringLiteral("987,65") + unit)
                << where << " " << typed;
        }
    }
};

TEST_F(TypedAmountsTest, ATypedAmountIsOneNumberFromTypingToReopeningAndATrailingSignIsRefused) {
    ExpectOneNumber<TPit5_15Frm>([this](int) -> TPit5_15Frm& { return Open(); }, "F19", "F20", 20, "F21Lbl",
                                 QString());
    const int person = AddTaxpayer();
    ExpectOneNumber<TPit13Frm>(
        [this, person](int pitId) -> TPit13Frm& {
            return Opened(std::make_unique<TPit13Frm>(), pitId, person, 2006, 4);
        },
        "F20", "F21", 21, "F22Lbl", QStringLiteral(" zł"));
}

} // namespace

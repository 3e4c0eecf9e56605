// The mouse wheel over a scrolling form: it turns a count or a list only while that
// control has the focus; over any other control it scrolls the page and changes nothing.

#include "controls/ScrollWheel.h"

#include "Wheel.h"
#include "controls/DateEditN.h"
#include "controls/GSkEditCalc.h"
#include "controls/SpinEditW.h"
#include "controls/UECountry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace currency_literals;

namespace {

// A window scrolling a column taller than itself: a field of each kind among many blank
// lines, and a text field that holds the focus when the control under the wheel does not.
struct Page {
    QWidget window;
    QScrollArea* scroll = new QScrollArea(&window);
    QWidget* content = new QWidget();
    QVBoxLayout* column = new QVBoxLayout(content);
    QLineEdit* elsewhere = new QLineEdit(content);

    Page() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(scroll);
        scroll->setWidgetResizable(true);
        column->addWidget(elsewhere);
    }
    template <class W> W* Add(W* control) {
        column->addWidget(control);
        return control;
    }
    void Show() {
        for (int i = 0; i < 60; ++i)
            column->addWidget(new QLineEdit(content));
        scroll->setWidget(content);
        WheelOnlyWhenFocused(content);
        window.resize(320, 240);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    int Scrolled() const { return scroll->verticalScrollBar()->value(); }
};

} // namespace

TEST(ScrollWheelTest, WheelTurnsOnlyTheFocusedControlAndOtherwiseScrollsThePage) {
    struct Kind {
        const char* name;
        bool turnsWhenFocused; // the wheel changes it while it has the focus
        std::function<QWidget*(Page&)> make;
        std::function<QString(QWidget*)> value;
    };
    const Kind kinds[] = {
        {"count", true,
         [](Page& p) {
             auto* spin = p.Add(new TSpinEditW());
             spin->SetMinValue(0);
             spin->SetMaxValue(12);
             spin->SetValue(6);
             return spin;
         },
         [](QWidget* w) { return QString::number(static_cast<TSpinEditW*>(w)->Value()); }},
        {"code list", true,
         [](Page& p) {
             auto* list = p.Add(new QComboBox());
             list->addItems({QStringLiteral(" "), QStringLiteral("+"), QStringLiteral("-")});
             list->setCurrentIndex(1);
             return list;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
        {"country", true,
         [](Page& p) {
             auto* country = p.Add(new TUECountry());
             country->SetCountryCode(QStringLiteral("DK"));
             return country;
         },
         [](QWidget* w) { return static_cast<TUECountry*>(w)->CountryCode(); }},
        {"date", false,
         [](Page& p) {
             auto* date = p.Add(new TDateEditN());
             date->SetDate(QDate(2006, 3, 5));
             return date;
         },
         [](QWidget* w) { return static_cast<TDateEditN*>(w)->Date().toString(Qt::ISODate); }},
        {"amount", false,
         [](Page& p) {
             auto* amount = p.Add(new TGSkEditCalc());
             amount->SetCheckOptions(0);
             amount->SetValue(12.35_zl);
             return amount;
         },
         [](QWidget* w) { return static_cast<TGSkEditCalc*>(w)->text(); }},
    };
    for (const Kind& kind : kinds)
        for (const bool focused : {false, true}) {
            Page page;
            QWidget* control = kind.make(page);
            page.Show();
            const QString before = kind.value(control);
            QWidget* focus = focused ? control : page.elsewhere;
            focus->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QWidget* const focusBefore = QApplication::focusWidget();
            const int scrolledBefore = page.Scrolled();
            WheelOver(control, -1);
            const bool turns = focused && kind.turnsWhenFocused;
            const std::string where = std::string(kind.name) + (focused ? " focused" : " not focused");
            if (turns)
                EXPECT_NE(kind.value(control), before) << where;
            else
                EXPECT_EQ(kind.value(control), before) << where;
            EXPECT_EQ(page.Scrolled() > scrolledBefore, !turns) << where; // the page moved instead
            EXPECT_EQ(QApplication::focusWidget(), focusBefore) << where; // the wheel took no focus
            // Back up: the unfocused control still keeps its value.
            WheelOver(control, 1);
            if (!turns) {
                EXPECT_EQ(kind.value(control), before) << where;
            }
        }
}

// Tab on an entry screen visits every enabled input of the page once, in the order of the
// form, whatever the size of the window: every screen of the forms table (FormTable.h), at its
// design size and, where the window is sizeable, enlarged.

#include "FormSides.h"
#include "screens/EntryScreenBase.h"
#include "screens/ScreenTesting.h"

#include <QTest>

namespace {

// The input among `inputs` that holds the focused widget (a compound control's editor
// belongs to its control); null for anything else (a button, the tab row).
QWidget* InputOf(QWidget* focused, const std::vector<QWidget*>& inputs) {
    for (QWidget* w = focused; w != nullptr; w = w->parentWidget())
        if (std::find(inputs.begin(), inputs.end(), w) != inputs.end())
            return w;
    return nullptr;
}

std::string NameOf(const QWidget* w) {
    return w == nullptr ? "(none)" : w->objectName().toStdString();
}

class TabOrderTest : public ScreenTest {
protected:
    // From the page's first input, Tab until the focus comes back to it: the inputs met,
    // in order, are the page's enabled inputs in the order of the form.
    static void ExpectTabWalk(TEntryScreen& screen, int page, const std::string& where) {
        screen.PageControl()->setCurrentIndex(page);
        QApplication::processEvents();
        std::vector<QWidget*> inputs;
        for (QWidget* w : screen.PageInputs(page))
            if (w->isEnabled() && w->isVisibleTo(&screen))
                inputs.push_back(w);
        if (inputs.empty())
            return;
        inputs.front()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        std::vector<QWidget*> met;
        const std::size_t limit = 2 * inputs.size() + 20;
        for (std::size_t press = 0; press < limit; ++press) {
            QWidget* focused = QApplication::focusWidget();
            QWidget* input = InputOf(focused, inputs);
            if (input != nullptr) {
                if (input == inputs.front() && !met.empty())
                    break;
                if (met.empty() || met.back() != input)
                    met.push_back(input);
            }
            ASSERT_NE(focused, nullptr) << where;
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            ASSERT_LT(i, met.size()) << where << ": Tab never reaches " << NameOf(inputs[i]) << " after "
                                     << NameOf(i > 0 ? inputs[i - 1] : nullptr);
            ASSERT_EQ(met[i], inputs[i])
                << where << ": after " << NameOf(i > 0 ? inputs[i - 1] : nullptr) << " Tab goes to "
                << NameOf(met[i]) << ", not " << NameOf(inputs[i]);
        }
        EXPECT_EQ(met.size(), inputs.size()) << where;
    }

    static void ExpectTabOrder(TEntryScreen& screen, const std::string& size) {
        for (int page = 0; page + 1 < screen.PageControl()->count(); ++page)
            ExpectTabWalk(screen, page,
                          screen.objectName().toStdString() + " " + size + " " +
                              screen.PageControl()->tabText(page).toStdString());
    }
};

TEST_F(TabOrderTest, TabVisitsEveryInputOfAPageOnceInTheFormsOrder) {
    for (const form_sides::FormCase& row : form_sides::FormCases()) {
        const std::unique_ptr<TEntryScreen> screen = row.MakeScreen();
        ShowActive(*screen);
        ExpectTabOrder(*screen, "default");
        if (screen->minimumSize() != screen->maximumSize()) {
            screen->resize(1230, 960);
            QApplication::processEvents();
            ExpectTabOrder(*screen, "1230x960");
        }
    }
}

} // namespace

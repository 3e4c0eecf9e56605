// An amount a position does not take is refused with a word: typed or pasted into an entry
// screen's amount cell, a negative amount where the position takes none, or a rate or share
// above its limit, is told with the position and the reason in one message, and the cell
// shows again what it held. Every amount cell of every edition's screen is met
// (RefusedCells.h); a few cells are named here with the message the clerk reads.

#include "FormSides.h"
#include "screens/ScreenTesting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace form_sides;

class RefusedAmountsTest : public ScreenTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RefusedAmountsTest, EveryAmountCellTellsWhatItRefuses) {
    const FormCase& c = FormCases().at(GetParam());
    std::ostringstream list;
    for (const std::string& fault : c.Refusals())
        list << "  " << fault << '\n';
    EXPECT_TRUE(list.str().empty()) << c.Name << ":\n" << list.str();
}

INSTANTIATE_TEST_SUITE_P(Editions, RefusedAmountsTest, ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

class RefusedAmountWordsTest : public ScreenTest {};

// The first edition of the form (its name alone, or with its edition).
const FormCase& EditionOf(const char* form) {
    for (const FormCase& c : FormCases()) {
        const std::string_view name = c.Name;
        if (name == form || name.starts_with(std::string(form) + " ("))
            return c;
    }
    throw std::logic_error(std::string("no edition of ") + form);
}

TEST_F(RefusedAmountWordsTest, TheMessageNamesThePositionAndWhy) {
    const struct {
        const char* Form;
        const char* Cell;
        const char* Entered;
        bool Pasted;
        const char* Told;
    } cases[] = {
        {"PCC-1", "F42", "-5", false, "Pozycja 42 - wartość nie może być ujemna"},
        {"PCC-1", "F42", "-5", true, "Pozycja 42 - wartość nie może być ujemna"},
        {"PCC-1", "F43", "150", false, "Pozycja 43 - wartość nie może być większa niż 100"},
        {"PCC-1", "F43", "150", true, "Pozycja 43 - wartość nie może być większa niż 100"},
        {"PCC-2", "F30", "-20", false, "Pozycja 30 - wartość nie może być ujemna"},
        {"PIT-8A", "F28", "100", false, "Pozycja 28 - wartość nie może być większa niż 99"},
        {"CIT-2", "F36", "100", false, "Pozycja 36 - wartość nie może być większa niż 99"},
        {"IFT-1/IFT-1R", "F39", "100", false, "Pozycja 39 - wartość nie może być większa niż 99,9999"},
        {"PIT-4", "F22", "-3", false, "Pozycja 22 - wartość nie może być ujemna"},
    };
    for (const auto& c : cases) {
        const std::string where =
            std::string(c.Form) + " " + c.Cell + " " + c.Entered + (c.Pasted ? " pasted" : "");
        const std::unique_ptr<TEntryScreen> screen = EditionOf(c.Form).MakeScreen();
        ShowActive(*screen);
        const QString cell = QString::fromLatin1(c.Cell);
        Enter(*screen, cell, QStringLiteral("2"));
        auto* edit = Control<TGSkEditCalc>(*screen, cell);
        ASSERT_NE(edit, nullptr) << where;
        const QString before = edit->text();
        ShownMessages().Clear();
        if (c.Pasted) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.Entered));
            Type(*screen, cell, QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            Enter(*screen, cell, QString::fromLatin1(c.Entered));
        }
        ASSERT_EQ(ShownMessages().Messages().size(), 1u) << where;
        EXPECT_EQ(ShownMessages().LastText(), QString::fromUtf8(c.Told)) << where;
        EXPECT_EQ(ShownMessages().Messages().front().caption, QStringLiteral("Błąd")) << where;
        EXPECT_EQ(edit->text(), before) << where;
    }
}

} // namespace

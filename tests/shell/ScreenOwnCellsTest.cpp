// Every edition's entry screen edits and shows each position in its own cell: typing into
// the cell of position k changes that position's member and no other stored member, and
// with every member holding a value of its own each cell shows its own member's value
// (ScreenCells.h). A cell bound to its neighbour's member (the surname's cell writing the
// first name) fails here. What a cell does beyond its own position on purpose is listed
// below, row by row (an edition takes its form's or its neighbour's: KeptTitle).

#include "FormSides.h"
#include "records/pit/TPit8A.h"
#include "screens/ScreenTesting.h"
#include "shell/EditionRows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>

namespace {

using namespace form_sides;

// A cell that edits or shows beyond its own position on purpose: in the row titled Row, the
// cell of position Cell, typed into or shown, reaches the member of position Other.
struct Beyond {
    const char* Row;
    int Cell;
    CellFault::Way How;
    int Other;
    const char* Why;
};

constexpr CellFault::Way Typed = CellFault::Typed, Shown = CellFault::Shown;

const std::vector<Beyond>& Allowed() {
    static const std::vector<Beyond> beyond = [] {
        std::vector<Beyond> b = {
            // A period's year has an edit of no position of its own beside its month's.
            {"VAT-R", 0, Typed, 31, "the year of 31"},
            {"VAT-R", 0, Shown, 31, "the year of 31"},
            {"VAT-R", 0, Typed, 33, "the year of 33"},
            {"VAT-R", 0, Shown, 33, "the year of 33"},
            {"VAT-R", 0, Typed, 35, "the year of 35"},
            {"VAT-R", 0, Shown, 35, "the year of 35"},
            {"VAT-R", 0, Typed, 37, "the year of 37"},
            {"VAT-R", 0, Shown, 37, "the year of 37"},
            {"VAT-Z", 0, Typed, 23, "the year of 23"},
            {"VAT-Z", 0, Shown, 23, "the year of 23"},
            // The deduction is no larger than the tax (36), nothing on an empty declaration.
            {"PIT-13", 41, Typed, 41, "capped by 36"},
        };
        // A row's base gives the record its tax at the row's rate, typed after the base where
        // the row has a rate of its own; the tax may be typed over.
        for (const Pit8ARow& row : Pit8ARows)
            b.push_back({"PIT-8A", row.Rate != 0 ? row.Rate : row.Base, Typed, row.Tax, "a row's tax"});
        return b;
    }();
    return beyond;
}

bool Allows(const Beyond& b, std::string_view row, const CellFault& f) {
    return row == b.Row && f.Cell == b.Cell && f.How == b.How && f.Other == b.Other;
}

class ScreenOwnCellsTest : public ScreenTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ScreenOwnCellsTest, EveryCellEditsAndShowsItsOwnPosition) {
    const FormCase& c = FormCases().at(GetParam());
    // The row's own allowances, or those of its form or its neighbour (KeptTitle).
    const std::string row = declaration_forms::KeptTitle(QString::fromUtf8(c.Name), [](const QString& title) {
                                return std::ranges::any_of(Allowed(), [&](const Beyond& b) {
                                    return QString::fromUtf8(b.Row) == title;
                                });
                            }).toStdString();
    std::ostringstream list;
    std::vector<bool> used(Allowed().size());
    for (const CellFault& f : c.Cells()) {
        bool allowed = false;
        for (std::size_t i = 0; i < Allowed().size(); ++i)
            if (Allows(Allowed()[i], row, f))
                allowed = used[i] = true;
        if (!allowed)
            list << "  " << f.Text << '\n';
    }
    EXPECT_TRUE(list.str().empty()) << c.Name << ":\n" << list.str();
    // An allowance the screen no longer needs goes.
    for (std::size_t i = 0; i < Allowed().size(); ++i)
        if (std::string_view(Allowed()[i].Row) == row) {
            EXPECT_TRUE(used[i]) << "cell " << Allowed()[i].Cell << " no longer reaches "
                                 << Allowed()[i].Other << " (" << Allowed()[i].Why << ")";
        }
}

// Every allowance names a row of the table or its form.
TEST(ScreenOwnCellsAllowances, NameRowsOfTheTable) {
    for (const Beyond& b : Allowed())
        EXPECT_TRUE(declaration_forms::NamesRowOrForm(QString::fromUtf8(b.Row))) << b.Row;
}

INSTANTIATE_TEST_SUITE_P(Editions, ScreenOwnCellsTest, ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

} // namespace

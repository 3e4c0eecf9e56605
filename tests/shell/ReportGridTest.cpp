// The report pages lie on the official form's grid. Our record of the form's layout is the
// overprint coordinate table of the same edition: where each position's text begins on the
// paper form (amounts: where they end). For every position that a report page and the
// edition's overprint both show, that point must lie inside the position's data component
// on the sheet (page margins included), on the same page, and the value's text must begin
// within 3 mm of it vertically. Every edition that has both report pages and overprint
// routines is held to it: a form family added to the declarations list without its row in
// the forms table (FormTable.h) fails the completeness test.

#include "FormSides.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"
#include "shell/DeclarationForms.h"
#include "support/CaseName.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using form_sides::GridRow;

constexpr double VerticalTolerance = 3.0; // mm

struct GridCase {
    const char* Name;
    std::uint8_t Kind;
    const char* Edition;
    std::function<std::vector<GridRow>()> Rows;
};

// Every edition of the forms table, held to its overprint's grid.
const std::vector<GridCase>& GridCases() {
    static const std::vector<GridCase> cases = [] {
        std::vector<GridCase> all;
        for (const form_sides::FormCase& c : form_sides::FormCases())
            all.push_back({c.Name, c.Kind, c.Edition, c.Grid});
        return all;
    }();
    return cases;
}

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.Name;
}

// Drawn in the default print font (Arial 11), whatever an earlier test left set.
class ReportGridTest : public ::testing::TestWithParam<GridCase> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(ReportGridTest, EveryPositionBothShowLiesOnTheFormsGrid) {
    const std::vector<GridRow> rows = GetParam().Rows();
    ASSERT_FALSE(rows.empty()) << "the report pages and the overprint share no position";
    std::ostringstream off;
    int count = 0;
    for (const GridRow& r : rows) {
        const bool inside = r.Box.left() <= r.Point.x() && r.Point.x() <= r.Box.right() &&
                            r.Box.top() <= r.Point.y() && r.Point.y() <= r.Box.bottom();
        const bool level = std::abs(r.TextTop - r.Point.y()) <= VerticalTolerance;
        const bool onGrid = r.OverprintPage == r.ReportPage && inside && level;
        if (!onGrid) {
            off << "  " << r << '\n';
            ++count;
        }
    }
    EXPECT_TRUE(off.str().empty()) << GetParam().Name << ": " << count << " of " << rows.size()
                                   << " positions off the form's grid:\n"
                                   << off.str();
}

INSTANTIATE_TEST_SUITE_P(Editions, ReportGridTest, ::testing::ValuesIn(GridCases()),
                         [](const ::testing::TestParamInfo<GridCase>& param) {
                             return CaseNameOf(std::string_view(param.param.Name));
                         });

TEST(ReportGridCases, EveryEditionWithPagesAndAnOverprintIsHeldToTheGrid) {
    for (const FormEdition& row : FormEditions()) {
        if (row.PrintPages.empty() || row.ReportPagesOf == nullptr)
            continue;
        const bool held = std::any_of(GridCases().begin(), GridCases().end(), [&](const GridCase& c) {
            return c.Kind == row.Kind && QString::fromLatin1(c.Edition) == row.Edition;
        });
        EXPECT_TRUE(held) << row.Title().toStdString()
                          << " has report pages and an overprint but no grid case";
    }
}

} // namespace

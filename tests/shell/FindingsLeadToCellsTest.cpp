// Every edition's findings lead to cells of its entry screen (FindingCells.h).

#include "FormSides.h"
#include "screens/ScreenTesting.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace form_sides;

// Each test takes a place in FormCases(), not the case itself, and fetches its edition by that
// number when it runs; the findings and the cells are matched inside FindingsWithoutCell.
class FindingsLeadToCellsTest : public ScreenTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FindingsLeadToCellsTest, EveryFindingLeadsToACellOfTheScreen) {
    const FormCase& c = FormCases().at(GetParam());
    std::ostringstream list;
    for (const std::string& fault : c.FindingsWithoutCell())
        list << "  " << fault << '\n';
    // The faults are gathered first, so one failure names them all.
    EXPECT_TRUE(list.str().empty()) << c.Name << ":\n" << list.str();
}

// The range leaves out its end, so every place it gives is valid for at().
INSTANTIATE_TEST_SUITE_P(Editions, FindingsLeadToCellsTest,
                         ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

} // namespace

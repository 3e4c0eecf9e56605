// Every edition's report pages filled with values of their own: each text and lines member
// of the record holds a text naming its position ("ż6w" for the tax office), so that a box
// showing another member's value, or a member shown at two places of a page, is seen. Every
// text box bound to a member draws its own value inside its box, once on its page.

#include "FormSides.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace form_sides;

class FormOwnValuesTest : public ::testing::TestWithParam<std::size_t> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(FormOwnValuesTest, EveryBoxDrawsItsOwnMembersValueOnce) {
    const FormCase& c = FormCases().at(GetParam());
    const std::vector<std::string> faults = c.OwnValues();
    std::ostringstream list;
    for (const std::string& fault : faults)
        list << "  " << fault << '\n';
    EXPECT_TRUE(faults.empty()) << c.Name << ":\n" << list.str();
}

INSTANTIATE_TEST_SUITE_P(Editions, FormOwnValuesTest, ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

} // namespace

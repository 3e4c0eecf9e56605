// No overprinted value grows down past its box: every page of every edition of the table of
// editions, filled at its largest and printed at the largest print font the font dialog
// offers, draws every value (but a list, which keeps to its own box) at a size whose line
// ends within the depth its box on the form gives it below its point.

#include "EveryEdition.h"
#include "Largest.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct EditionCase {
    std::string Name;
    std::uint8_t Kind;
    const char* Edition;
};

std::vector<EditionCase> Editions() {
    std::vector<EditionCase> all;
    EveryRow([&](const auto& row) { all.push_back({CaseNameOf(row.Title()), row.Kind, row.Edition}); });
    return all;
}

void PrintTo(const EditionCase& e, std::ostream* os) {
    *os << e.Name;
}

class ValueDepthTest : public EditionPrintFixture, public testing::WithParamInterface<EditionCase> {
protected:
    void SetUp() override {
        EditionPrintFixture::SetUp();
        PrintFontSize = 15;
    }
};

// On a canvas whose lines are 0.4 mm high a point (4.4 mm at 11 points), at 254 dpi.
TEST_P(ValueDepthTest, EveryValueAtTheLargestFontEndsWithinItsBox) {
    const EditionCase& e = GetParam();
    int values = 0;
    EveryRow([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        if (row.Kind != e.Kind || std::string_view(row.Edition) != e.Edition)
            return;
        R& r = **row.Current;
        largest::FillLargest(r);
        const auto pages = row.PrintItems();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            QStringList listLines;
            for (const PrintItem<R>& item : pages[p])
                if (item.Op == PrintOp::Lines)
                    for (const QString& line : overprint::Read<QStringList>(r, item.Source))
                        listLines << TPrn::UpperCased(line) << line;
            SizedCanvas sized;
            const ScopedCanvas scoped(sized);
            row.Overprint.Pages[p]();
            for (std::size_t i = 0; i < sized.Texts.size(); ++i) {
                const QString& text = sized.Texts[i].Text;
                if (std::ranges::any_of(listLines, [&](const QString& l) { return l.startsWith(text); }))
                    continue;
                ++values;
                const float lineMm = 0.4f * static_cast<float>(sized.DrawnAt[i]);
                EXPECT_LE(lineMm, overprint::ValueDepthMm) << testing::PrintToString(sized.Texts[i]);
            }
        }
    });
    EXPECT_GT(values, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, ValueDepthTest, testing::ValuesIn(Editions()),
                         [](const testing::TestParamInfo<EditionCase>& e) { return e.param.Name; });

} // namespace

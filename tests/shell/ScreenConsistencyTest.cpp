// Every edition's entry screen description agrees with its record (ExpectScreenConsistent):
// each bound position is in the record's field table, no position or control name twice,
// every typed control framed, and every amount the record takes by SetValue has its edit.
// The few screens that differ from that are listed below by their row's title (an edition
// takes its form's or its neighbour's: KeptTitle).

#include "FormSides.h"
#include "records/pit/TPit8A.h"
#include "shell/EditionRows.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace form_sides;

// A screen checked with other arguments than the defaults.
struct Departure {
    const char* Row;
    bool EveryEnteredAmount = true;
    std::set<int> LabelsOverEntered = {};
};

const std::vector<Departure>& Departures() {
    static const std::vector<Departure> departures = [] {
        // PIT-8A's taxes and the payer's fee are typed, though the record may fill the taxes.
        std::set<int> pit8a = {52};
        for (const Pit8ARow& row : Pit8ARows)
            pit8a.insert(row.Tax);
        return std::vector<Departure>{
            // The edition 14 record takes the contributions since January from SetValue and
            // computes them again at once; its screen shows them as labels, as edition 15.
            {"PIT-5 (14)", true, {34, 46}},
            {"PIT-8A", true, pit8a},
        };
    }();
    return departures;
}

class ScreenConsistencyTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ScreenConsistencyTest, DescriptionAgreesWithTheRecord) {
    const FormCase& c = FormCases().at(GetParam());
    // The row's own departures, or those of its form or its neighbour (KeptTitle).
    const QString row = declaration_forms::KeptTitle(QString::fromUtf8(c.Name), [](const QString& title) {
        return std::ranges::any_of(Departures(),
                                   [&](const Departure& d) { return QString::fromUtf8(d.Row) == title; });
    });
    Departure args{c.Name};
    for (const Departure& d : Departures())
        if (QString::fromUtf8(d.Row) == row)
            args = d;
    c.CheckScreen(args.EveryEnteredAmount, args.LabelsOverEntered);
}

INSTANTIATE_TEST_SUITE_P(Editions, ScreenConsistencyTest,
                         ::testing::Range<std::size_t>(0, FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) { return TestName(p.param); });

// Every departure names a row of the table or its form.
TEST(ScreenConsistencyDepartures, NameRowsOfTheTable) {
    for (const Departure& d : Departures())
        EXPECT_TRUE(declaration_forms::NamesRowOrForm(QString::fromUtf8(d.Row))) << d.Row;
}

} // namespace

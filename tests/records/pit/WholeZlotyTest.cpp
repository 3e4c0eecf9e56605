// The PIT-4 and PIT-5L editions take as whole zloty, the fraction dropped, exactly the entered
// amounts their sheets print in whole zloty; an edition printing none so takes every amount
// with its grosze.

#include "../RecordTesting.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"

#include <vector>

namespace {

template <class R> std::vector<int> CutPositions() {
    std::vector<int> poles;
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Rule.Cut)
            poles.push_back(f.Pole);
    return poles;
}

TEST(WholeZlotyTest, EachEditionCutsTheEnteredAmountsItsSheetPrintsWhole) {
    struct Case {
        const char* edition;
        std::vector<int> cut;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"PIT-4 (15)", CutPositions<TPit4>(), {}},
        {"PIT-4 (16)", CutPositions<TPit4_16>(), {}},
        {"PIT-4 (17)", CutPositions<TPit4_17>(), {21, 24, 27, 30, 33, 36, 39, 42, 44, 45, 49, 50, 52}},
        {"PIT-5L (1)", CutPositions<TPit5L>(), {}},
        {"PIT-5L (2)", CutPositions<TPit5L_2>(), {}},
        {"PIT-5L (3)", CutPositions<TPit5L_3>(), {31, 36, 37, 38, 40, 42}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cut, c.expected) << c.edition;
}

} // namespace

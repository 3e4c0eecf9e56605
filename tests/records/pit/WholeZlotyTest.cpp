// The PIT-4 and PIT-5L editions take as whole zloty, the fraction dropped, exactly the entered
// amounts their forms print in whole zloty; an edition printing none so takes every amount
// with its grosze. Every edition of the two engines is a case; one the table below does not
// know yet is held to the edition numbered next below it.

#include "../RecordTesting.h"
#include "PitEditions.h"

#include <string_view>
#include <vector>

namespace {

template <class R> std::vector<int> CutPositions() {
    std::vector<int> poles;
    for (const FieldEntry<R>& f : R::Fields())
        if (f.Rule.Cut)
            poles.push_back(f.Pole);
    return poles;
}

struct Whole {
    int Edition;
    std::vector<int> Cut;
};

TEST(WholeZlotyTest, EachEditionCutsTheEnteredAmountsItsFormPrintsWhole) {
    const std::vector<Whole> pit4 = {
        {15, {}},
        {16, {}},
        {17, {21, 24, 27, 30, 33, 36, 39, 42, 44, 45, 49, 50, 52}},
    };
    const std::vector<Whole> pit5l = {
        {1, {}},
        {2, {}},
        {3, {31, 36, 37, 38, 40, 42}},
    };
    const auto check = [&]<class R>(std::string_view form, const std::vector<Whole>& known) {
        const int edition = EditionNumber<R>();
        const Whole* w = KeptForEdition(known, edition);
        ASSERT_NE(w, nullptr) << form << " (" << edition << ")";
        EXPECT_EQ(CutPositions<R>(), w->Cut) << form << " (" << edition << ")";
    };
    RecordsOver<PitRecords, Pit4Form>::Each([&]<class R>() { check.template operator()<R>("PIT-4", pit4); });
    RecordsOver<PitRecords, Pit5LForm>::Each(
        [&]<class R>() { check.template operator()<R>("PIT-5L", pit5l); });
}

} // namespace

#pragma once

// The field table of the PIT-4 form, one builder for the three editions: they keep the same
// positions and differ in what prints and in how amounts are taken (Pit4Edition): an advance
// or a settlement its sheet prints in whole zloty is taken as whole zloty.

#include "records/pit/PayerHeader.h"
#include "records/pit/Pit4Form.h"
#include "records/pit/Pit5Fields.h"

#include <array>

namespace pit4 {

template <class R, int Row> constexpr auto RowAmounts(const Pit4Edition& e) {
    using F = FieldsOf<R>;
    constexpr int c = 16 + 3 * Row; // number of taxpayers; then payments and advances
    FieldEntry<R> count = F::Amount(c).Entered().NoRecalc();
    count = e.RowsPrintedTogether ? count.PrintWith(c + 1, c + 2) : count.PrintNonZero();
    FieldEntry<R> advances = F::Amount(c + 2).Entered().PrintWith(c, c + 1);
    if (e.Zlote.Whole(c + 2))
        advances = advances.Cut();
    return std::array{count, F::Amount(c + 1).Negatives().NoRecalc().PrintWith(c, c + 2), advances};
}

} // namespace pit4

template <class R> constexpr auto Pit4Fields() {
    using F = FieldsOf<R>;
    constexpr Pit4Edition e = R::Edition;
    const auto header = payer::Header<R>(55, &R::P55, &R::P56);
    const auto entered = [&](int pole) {
        const FieldEntry<R> f = F::Amount(pole).Entered().PrintNonZero();
        return e.Zlote.Whole(pole) ? f.Cut() : f;
    };
    const auto settlements = std::array{
        F::Amount(43).NotStored().PrintNonZero(),
        entered(44),
        entered(45),
        entered(46),
        entered(47),
        entered(48),
        entered(49),
        entered(50),
        F::Amount(51).NotStored().PrintAlways(),
        entered(52),
        F::Amount(53).NotStored().PrintAlways(),
    };
    auto all = pit5::Join(header, pit4::RowAmounts<R, 1>(e), pit4::RowAmounts<R, 2>(e),
                          pit4::RowAmounts<R, 3>(e), pit4::RowAmounts<R, 4>(e), pit4::RowAmounts<R, 5>(e),
                          pit4::RowAmounts<R, 6>(e), pit4::RowAmounts<R, 7>(e), pit4::RowAmounts<R, 8>(e),
                          settlements, std::array{F::Memo(54, &R::P54)});
    if (e.TotalAlwaysPrinted)
        for (auto& f : all)
            if (f.Kind == ValueKind::Kwota && f.Pole == 43)
                f = f.PrintAlways();
    return all;
}

#pragma once

// The field table of the PIT-5L form, one builder for the three editions: they keep the
// same positions and differ in whether the advances of the earlier months (31) are entered
// and in which entered amounts they take as whole zloty: those their sheets print so
// (Pit5LEdition).

#include "records/pit/Pit5Fields.h"
#include "records/pit/Pit5LForm.h"

namespace pit5l {

// The dochód and strata of part C print when not zero, and both while 19 and 20 are empty.
template <class R> bool NetPrinted(const R& r, int pole) {
    return !r.Slot(pole).IsZero() || (r.Slot(19).IsZero() && r.Slot(20).IsZero());
}
template <class R> bool DochodPrinted(const R& r) {
    return NetPrinted(r, 21);
}
template <class R> bool StrataPrinted(const R& r) {
    return NetPrinted(r, 22);
}
// The parts of the limitation print with its amount (36).
template <class R> bool LimitPrinted(const R& r) {
    return !r.Slot(36).IsZero();
}
template <class R, int Row> bool RowPrinted(const R& r) {
    return r.IsKUsed(Row);
}

template <class R, int Row> constexpr auto RowAmounts() {
    using F = FieldsOf<R>;
    constexpr int b = R::Row(Row);
    constexpr auto used = &RowPrinted<R, Row>;
    return std::array{F::Amount(b + 4).Share().PrintIf(used), F::Amount(b + 5).PrintIf(used),
                      F::Amount(b + 6).PrintIf(used), F::Amount(b + 7).NotStored().PrintNonZero(),
                      F::Amount(b + 8).NotStored().PrintNonZero()};
}

} // namespace pit5l

template <class R> constexpr auto Pit5LFields() {
    using F = FieldsOf<R>;
    constexpr Pit5LEdition e = R::Edition;
    // An entered amount its sheet prints in whole zloty is taken as whole zloty.
    const auto whole = [&](FieldEntry<R> f) { return e.Zlote.Whole(f.Pole) ? f.Cut() : f; };
    const auto header = pit5::Header<R>();
    // The advances of the earlier months: entered and saved, or carried at every load.
    const FieldEntry<R> earlier = e.EarlierEntered ? whole(F::Amount(31).Entered().PrintAlways())
                                                   : F::Amount(31).NotStored().NotLoaded().PrintAlways();
    // Parts C to G. Of the computed amounts, the contributions (24, 29) and the advances
    // since January (33) are stored: the next month's declaration reads them.
    const auto partsCtoG = std::array{
        whole(F::Amount(19).Entered().PrintAlways()),
        whole(F::Amount(20).Entered().PrintAlways()),
        F::Amount(21).NotStored().PrintIf(&pit5l::DochodPrinted<R>),
        F::Amount(22).NotStored().PrintIf(&pit5l::StrataPrinted<R>),
        whole(F::Amount(23).Entered().PrintNonZero()),
        F::Amount(24).PrintNonZero(),
        F::Amount(25).NotStored().PrintAlways(),
        whole(F::Amount(26).Entered().PrintNonZero()),
        F::Amount(27).NotStored().PrintAlways(),
        F::Amount(28).NotStored().PrintAlways(),
        F::Amount(29).PrintNonZero(),
        F::Amount(30).NotStored().PrintAlways(),
        earlier,
        F::Amount(32).NotStored().PrintAlways(),
        F::Amount(33).PrintAlways(),
        whole(F::Amount(36).Entered().PrintNonZero()),
        whole(F::Amount(37).Entered().PrintIf(&pit5l::LimitPrinted<R>)),
        whole(F::Amount(38).Entered().PrintIf(&pit5l::LimitPrinted<R>)),
        F::Amount(39).NotStored().PrintAlways(),
        whole(F::Amount(40).Entered().PrintNonZero()),
        F::Amount(41).NotStored().PrintAlways(),
        whole(F::Amount(42).Entered().PrintNonZero()),
    };
    const auto lists = std::array{F::Memo(34, &R::P34), F::Memo(35, &R::P35)};
    const auto counts =
        std::array{F::Count(79, &R::P79).Keep().PrintNonZero(), F::Count(80, &R::P80).Keep().PrintNonZero(),
                   F::Count(81, &R::P81).Keep().PrintNonZero()};
    const auto texts =
        std::array{F::Text(43, &R::P43), F::Text(44, &R::P44), F::Text(45, &R::P45), F::Text(46, &R::P46),
                   F::Text(52, &R::P52), F::Text(53, &R::P53), F::Text(54, &R::P54), F::Text(55, &R::P55),
                   F::Text(61, &R::P61), F::Text(62, &R::P62), F::Text(63, &R::P63), F::Text(64, &R::P64),
                   F::Text(70, &R::P70), F::Text(71, &R::P71), F::Text(72, &R::P72), F::Text(73, &R::P73)};
    auto all = pit5::Join(header, partsCtoG, pit5l::RowAmounts<R, 1>(), pit5l::RowAmounts<R, 2>(),
                          pit5l::RowAmounts<R, 3>(), pit5l::RowAmounts<R, 4>(), lists, counts, texts,
                          pit5::CurrentMonth<R, 4>());
    // The current month's figures are set by every load, not by clearing.
    for (auto& f : all)
        if (f.Kind == ValueKind::Zmienna)
            f.Kept = true;
    return all;
}

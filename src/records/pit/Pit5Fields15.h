#pragma once

// The field table of the PIT-5 form of edition 15, and that of edition 14 as its
// difference. R is the record class (TPit5_15, TPit5_14), whose members come from
// Pit5Form15.

#include "records/AmountPlaces.h"
#include "records/pit/Pit5Fields.h"

template <class R> constexpr auto Pit5Fields15(const TAmountFormats& zlote) {
    using F = FieldsOf<R>;
    const auto counts = std::array{
        F::Count(146, &R::P146).Keep().PrintNonZero(), F::Count(147, &R::P147).Keep().PrintNonZero(),
        F::Count(148, &R::P148).Keep().PrintNonZero(), F::Count(149, &R::P149).Keep().PrintNonZero()};
    // Parts E to J, the entered amounts in the places the sheet prints them. Of the computed
    // amounts, the contributions (46) and the advances since January (54) are stored: the next
    // month's declaration reads them.
    const auto entered = [&](int pole) { return InPlacesOf(F::Amount(pole), zlote); };
    const auto partsEtoJ = std::array{
        entered(35).PrintNonZero(),
        entered(37).PrintNonZero(),
        entered(39).PrintNonZero(),
        entered(40).PrintNonZero(),
        entered(41).PrintNonZero(),
        F::Amount(42).NotStored().PrintAlways(),
        entered(43).PrintNonZero(),
        F::Amount(44).NotStored().PrintAlways(),
        F::Amount(45).NotStored().PrintAlways(),
        F::Amount(46).PrintNonZero(),
        entered(47).PrintNonZero(),
        entered(48).PrintNonZero(),
        entered(50).PrintNonZero(),
        F::Amount(51).NotStored().PrintAlways(),
        entered(52).PrintAlways(),
        F::Amount(53).NotStored().PrintAlways(),
        F::Amount(54).PrintAlways(),
        entered(57).PrintWith(58, 59),
        entered(58).PrintWith(57, 59),
        entered(59).PrintWith(57, 58),
        F::Amount(60).NotStored().PrintAlways(),
        entered(61).PrintNonZero(),
        F::Amount(62).NotStored().PrintAlways(),
        entered(63).PrintNonZero(),
    };
    const auto memos = std::array{F::Memo(36, &R::P36), F::Memo(38, &R::P38), F::Memo(49, &R::P49),
                                  F::Memo(55, &R::P55), F::Memo(56, &R::P56)};
    const auto texts = std::array{
        F::Text(64, &R::P64),   F::Text(65, &R::P65),   F::Text(66, &R::P66),   F::Text(67, &R::P67),
        F::Text(73, &R::P73),   F::Text(74, &R::P74),   F::Text(75, &R::P75),   F::Text(76, &R::P76),
        F::Text(82, &R::P82),   F::Text(83, &R::P83),   F::Text(84, &R::P84),   F::Text(85, &R::P85),
        F::Text(91, &R::P91),   F::Text(92, &R::P92),   F::Text(93, &R::P93),   F::Text(94, &R::P94),
        F::Text(100, &R::P100), F::Text(101, &R::P101), F::Text(102, &R::P102), F::Text(103, &R::P103),
        F::Text(104, &R::P104), F::Text(105, &R::P105), F::Text(116, &R::P116), F::Text(117, &R::P117),
        F::Text(118, &R::P118), F::Text(119, &R::P119), F::Text(120, &R::P120), F::Text(121, &R::P121),
        F::Text(132, &R::P132), F::Text(133, &R::P133), F::Text(139, &R::P139), F::Text(140, &R::P140)};
    const auto dates = std::array{F::Date(106, &R::P106), F::Date(107, &R::P107), F::Date(122, &R::P122),
                                  F::Date(123, &R::P123)};
    const auto boxes =
        std::array{F::Check(108, 1, &R::P108_1).Exclusive(), F::Check(108, 2, &R::P108_2).Exclusive(),
                   F::Check(108, 3, &R::P108_3).Exclusive(), F::Check(124, 1, &R::P124_1).Exclusive(),
                   F::Check(124, 2, &R::P124_2).Exclusive(), F::Check(124, 3, &R::P124_3).Exclusive()};
    return pit5::Join(pit5::Header<R>(), counts, pit5::PartsCAndD<R, false>(), partsEtoJ,
                      pit5::KRowAmounts<R, 1>(64), pit5::KRowAmounts<R, 2>(73), pit5::KRowAmounts<R, 3>(82),
                      pit5::KRowAmounts<R, 4>(91), pit5::LPartAmounts<R, 1>(100),
                      pit5::LPartAmounts<R, 2>(116), pit5::MRowAmounts<R, 1>(132),
                      pit5::MRowAmounts<R, 2>(139), memos, texts, dates, boxes, pit5::CurrentMonth<R, 6>());
}

// Edition 14, its amounts in the places of its own sheet: the advances of the earlier months
// (52) are only carried, never entered nor stored; the contributions (34, 46) are accepted
// from the screen, though the recomputation that follows replaces them.
template <class R> constexpr auto Pit5Fields14(const TAmountFormats& zlote) {
    auto fields = Pit5Fields15<R>(zlote);
    for (FieldEntry<R>& f : fields) {
        if (f.Kind != ValueKind::Kwota)
            continue;
        if (f.Pole == 34 || f.Pole == 46) {
            f.Rule.Entered = true;
        } else if (f.Pole == 52) {
            f.Rule = EntryRule{};
            f.Stored = false;
        }
    }
    return fields;
}

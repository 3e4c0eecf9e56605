/*
 * Lays out the declaration's positions in one table built at compile time and instantiates the
 * shared Pit5Common code for this edition. The table settles which amounts are entered, stored or
 * only recomputed, and when each prints. Blocks that occur twice on the form come from templates
 * given their first position, while their texts, dates and boxes are listed by hand. Status links
 * a position to the member holding its status.
 */
#include "TPit5.h"

#include "Pit5CommonBody.h"
#include "records/pit/Pit5Fields.h"

namespace {

using F = FieldsOf<TPit5>;
using R = TPit5;
constexpr auto counts =
    std::array{F::Count(130, &R::P130).Keep().PrintNonZero(), F::Count(131, &R::P131).Keep().PrintNonZero(),
               F::Count(132, &R::P132).Keep().PrintNonZero()};
// Parts E to J. Of the computed amounts, the contributions (48) and the advances since
// January (56) are stored: the next month's declaration reads them.
constexpr auto partsEtoJ = std::array{
    F::Amount(35).Entered().PrintNonZero(),    F::Amount(36).Entered().PrintNonZero(),
    F::Amount(38).Entered().PrintNonZero(),    F::Amount(40).Entered().PrintNonZero(),
    F::Amount(41).Entered().PrintNonZero(),    F::Amount(42).Entered().PrintNonZero(),
    F::Amount(43).Entered().PrintNonZero(),    F::Amount(44).NotStored().PrintAlways(),
    F::Amount(45).Entered().PrintNonZero(),    F::Amount(46).NotStored().PrintAlways(),
    F::Amount(47).NotStored().PrintAlways(),   F::Amount(48).PrintNonZero(),
    F::Amount(49).Entered().PrintNonZero(),    F::Amount(50).Entered().PrintNonZero(),
    F::Amount(52).Entered().PrintNonZero(),    F::Amount(53).NotStored().PrintAlways(),
    F::Amount(54).NotStored().PrintAlways(), // carried from the previous month at every load
    F::Amount(55).NotStored().PrintAlways(),   F::Amount(56).PrintAlways(),
    F::Amount(59).Entered().PrintWith(60, 61), F::Amount(60).Entered().PrintWith(59, 61),
    F::Amount(61).Entered().PrintWith(59, 60), F::Amount(62).NotStored().PrintAlways(),
    F::Amount(63).Entered().PrintNonZero(),    F::Amount(64).NotStored().PrintAlways(),
    F::Amount(65).Entered().PrintNonZero(),
};
// These five positions are the gaps in the run of amounts from 35 to 65 above.
constexpr auto memos = std::array{F::Memo(37, &R::P37), F::Memo(39, &R::P39), F::Memo(51, &R::P51),
                                  F::Memo(57, &R::P57), F::Memo(58, &R::P58)};
// Each block occurs twice at a fixed distance: 66 to 69 return as 75 to 78 (9 further), 84 to 89
// as 100 to 105 (16 further), 116 and 117 as 123 and 124 (7 further).
constexpr auto texts = std::array{
    F::Text(66, &R::P66),   F::Text(67, &R::P67),   F::Text(68, &R::P68),   F::Text(69, &R::P69),
    F::Text(75, &R::P75),   F::Text(76, &R::P76),   F::Text(77, &R::P77),   F::Text(78, &R::P78),
    F::Text(84, &R::P84),   F::Text(85, &R::P85),   F::Text(86, &R::P86),   F::Text(87, &R::P87),
    F::Text(88, &R::P88),   F::Text(89, &R::P89),   F::Text(100, &R::P100), F::Text(101, &R::P101),
    F::Text(102, &R::P102), F::Text(103, &R::P103), F::Text(104, &R::P104), F::Text(105, &R::P105),
    F::Text(116, &R::P116), F::Text(117, &R::P117), F::Text(123, &R::P123), F::Text(124, &R::P124)};
constexpr auto dates =
    std::array{F::Date(90, &R::P90), F::Date(91, &R::P91), F::Date(106, &R::P106), F::Date(107, &R::P107)};
// Boxes and dates of the second block also lie 16 further on, so 92 corresponds to 108 and 90 to
// 106.
constexpr auto boxes =
    std::array{F::Check(92, 1, &R::P92_1).Exclusive(),   F::Check(92, 2, &R::P92_2).Exclusive(),
               F::Check(92, 3, &R::P92_3).Exclusive(),   F::Check(108, 1, &R::P108_1).Exclusive(),
               F::Check(108, 2, &R::P108_2).Exclusive(), F::Check(108, 3, &R::P108_3).Exclusive()};

// The arguments 66, 75, 84, 100, 116 and 123 are the first positions of the repeated blocks and
// must agree with the lists above; moving a block means changing both.
constexpr auto Table13 =
    pit5::Join(pit5::Header<R>(), counts, pit5::PartsCAndD<R, true>(), partsEtoJ, pit5::KRowAmounts<R, 1>(66),
               pit5::KRowAmounts<R, 2>(75), pit5::LPartAmounts<R, 1>(84), pit5::LPartAmounts<R, 2>(100),
               pit5::MRowAmounts<R, 1>(116), pit5::MRowAmounts<R, 2>(123), memos, texts, dates, boxes,
               pit5::CurrentMonth<R, 4>());

} // namespace

FieldTable<TPit5> TPit5::Fields() {
    return Table13;
}

QString TPit5::UndefinedField(const QString& routine, int n) {
    if (routine == QLatin1String("GetDruk"))
        return QStringLiteral("Pit-5 Druk. Błędny numer pola ") + QString::number(n);
    if (routine == QLatin1String("GetField"))
        return QStringLiteral("GetField - brak pola: ") + QString::number(n);
    // Other routines put their own name in front: "SetField" and 200 give "SetField - Brak pola:
    // 200".
    return routine + QStringLiteral(" - Brak pola: ") + QString::number(n);
}

// Both arguments are ignored: every call returns the address of the same layout, so the result is
// never null.
const Pit5Layout* TPit5::PrefillFrom(int, int) {
    return &Pit5Layout13;
}

FieldStatus* TPit5::Status(int pole) {
    using S = StatusOf<TPit5>;
    // Holds member pointers, not addresses within one record, so a single static list serves every
    // TPit5. A new status member has to be paired with its position here to be found.
    static constexpr S statuses[] = {{19, &TPit5::Status19}, {20, &TPit5::Status20}, {23, &TPit5::Status23},
                                     {24, &TPit5::Status24}, {31, &TPit5::Status31}, {32, &TPit5::Status32},
                                     {35, &TPit5::Status35}, {36, &TPit5::Status36}, {38, &TPit5::Status38},
                                     {40, &TPit5::Status40}, {41, &TPit5::Status41}, {42, &TPit5::Status42},
                                     {43, &TPit5::Status43}, {49, &TPit5::Status49}, {50, &TPit5::Status50},
                                     {52, &TPit5::Status52}, {61, &TPit5::Status61}};
    return record::StatusAt(*this, statuses, pole);
}

// Generates the shared members for this class here, which requires their bodies from the include
// at the top.
template class Pit5Common<TPit5>;

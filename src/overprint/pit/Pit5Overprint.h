#pragma once

// The pages of the PIT-5 form overprinted from an edition's sheet: its points, the amounts
// it keeps in whole zloty (`Formats`; the amounts of parts K to M print in zloty and grosze)
// and where its table keeps the boxes of part L's rules. Editions 14 and 15 print the same
// positions at the same places; the form of 2004 and before (edition 13, which prints every
// edition below 14) has two rows in part K where edition 15 has four, so from position 34
// on its numbers and places are its own.
//
// Page 1: the taxpayer's NIP in its boxes grouped 3-3-2-2, the month and, 15 mm to its
// right, the year, the tax office, the taxpayer and the address, the income and tax of
// positions 19 to 33. Page 2: contributions and deductions with the lists of their kinds,
// tax and advance. Page 3: the advance, the tax office decisions, and part K, a row of NIP,
// REGON, name, place and amounts for each business. Page 4: parts L.1 and L.2 with the boxes
// of their rules of activity, the two rows of part M, and the counts of attached forms.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/PitPayerItems.h"
#include "sheets/pit/Pit5Sheet.h"

#include <array>
#include <span>
#include <type_traits>

namespace pit5overprint {

template <class R> struct Rows {
    using P = PrintItems<R>;

    static constexpr auto Page1 =
        ItemList(P::Nip3322(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(4, &R::Rok).Beside(15),
                 P::Texts(5, {&R::P5, &R::Nazwisko, &R::Imie}), P::Date(8, &R::DataUr), PitAddress9<R>,
                 P::Amounts(19, 33, FormatAmount));

    // A business of part L at positions k to k + 15: kind of activity, NIP, REGON, name,
    // place, permit number and date, start of the activity, the boxes of its rules at
    // records box to box + 2, then its amounts.
    static constexpr std::array<PrintItem<R>, 12> Zone(int k, const std::array<QString R::*, 6>& texts,
                                                       QDate R::*permit, QDate R::*start,
                                                       const std::array<bool R::*, 3>& rules, int box) {
        return {P::Text(k, texts[0]),        P::Spaced13(k + 1, texts[1]),
                P::Cells14(k + 2, texts[2]), P::Text(k + 3, texts[3]),
                P::Text(k + 4, texts[4]),    P::Text(k + 5, texts[5]),
                P::Date(k + 6, permit),      P::Date(k + 7, start),
                P::Cross(box, rules[0]),     P::Cross(box + 1, rules[1]),
                P::Cross(box + 2, rules[2]), P::Amounts(k + 9, k + 15, FormatAmount)};
    }

    // A row of part M at positions k to k + 6: the source of income and its place, then its
    // amounts.
    static constexpr std::array<PrintItem<R>, 3> Rental(int k, QString R::*source, QString R::*place) {
        return {P::Text(k, source), P::Text(k + 1, place), P::Amounts(k + 2, k + 6, FormatAmount)};
    }
};

// The layout of editions 14 and 15.
template <class R, const Pit5Sheet& S> struct Pages15 : Rows<R> {
    using P = PrintItems<R>;
    using Rows<R>::Zone, Rows<R>::Rental;
    static constexpr const TAmountFormats& F = OverprintFormats(S);

    // The lists of kinds keep to their boxes: those of 36 and 38 rise beside their captions,
    // 49's is one row high beside its amount.
    static constexpr auto Page2 =
        ItemList(AmountsIn<R, F, 34, 35>(), P::Lines(36, &R::P36, {11.5f, 4.5f, 148.97f}),
                 AmountsIn<R, F, 37, 37>(), P::Lines(38, &R::P38, {11.5f, 4.5f, 148.97f}),
                 AmountsIn<R, F, 39, 48>(), P::Lines(49, &R::P49, {0, 7.5f, 99}), AmountsIn<R, F, 50, 50>());

    static constexpr auto Page3 = ItemList(AmountsIn<R, F, 51, 54>(), P::Lines(55, &R::P55, {0, 13, 82.98f}),
                                           P::Lines(56, &R::P56, {0, 13, 86.97f}), AmountsIn<R, F, 57, 63>(),
                                           // Part K, row by row.
                                           PartnerRow<R>(64, &R::P64, &R::P65, &R::P66, &R::P67),
                                           PartnerRow<R>(73, &R::P73, &R::P74, &R::P75, &R::P76),
                                           PartnerRow<R>(82, &R::P82, &R::P83, &R::P84, &R::P85),
                                           PartnerRow<R>(91, &R::P91, &R::P92, &R::P93, &R::P94));

    static constexpr auto Page4 = ItemList(
        Zone(100, {&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105}, &R::P106, &R::P107,
             {&R::P108_1, &R::P108_2, &R::P108_3}, S.Boxes),
        Zone(116, {&R::P116, &R::P117, &R::P118, &R::P119, &R::P120, &R::P121}, &R::P122, &R::P123,
             {&R::P124_1, &R::P124_2, &R::P124_3}, S.Boxes + 3),
        Rental(132, &R::P132, &R::P133), Rental(139, &R::P139, &R::P140),
        // Part N: attached PIT-5/A, PIT-5/X, SSE-M and closing inventories.
        P::Count(146, &R::P146), P::Count(147, &R::P147), P::Count(148, &R::P148), P::Count(149, &R::P149));

    static constexpr auto Pages = PagesOf<R>(Rows<R>::Page1, Page2, Page3, Page4);
};

// The layout of the form of 2004 and before.
template <class R, const Pit5Sheet& S> struct Pages13 : Rows<R> {
    using P = PrintItems<R>;
    using Rows<R>::Zone, Rows<R>::Rental;
    static constexpr const TAmountFormats& F = OverprintFormats(S);

    static constexpr auto Page2 = ItemList(
        AmountsIn<R, F, 34, 36>(), P::Lines(37, &R::P37, {2.5f, 4.5f, 148.97f}), AmountsIn<R, F, 38, 38>(),
        P::Lines(39, &R::P39, {11.5f, 4.5f, 148.97f}), AmountsIn<R, F, 40, 47>());

    static constexpr auto Page3 = ItemList(
        AmountsIn<R, F, 48, 50>(), P::Lines(51, &R::P51, {3.2f, 4.3f, 144.97f}), AmountsIn<R, F, 52, 56>(),
        P::Lines(57, &R::P57, {0, 10, 82.98f}), P::Lines(58, &R::P58, {0, 10, 86.97f}),
        AmountsIn<R, F, 59, 65>(), PartnerRow<R>(66, &R::P66, &R::P67, &R::P68, &R::P69),
        PartnerRow<R>(75, &R::P75, &R::P76, &R::P77, &R::P78));

    static constexpr auto Page4 =
        ItemList(Zone(84, {&R::P84, &R::P85, &R::P86, &R::P87, &R::P88, &R::P89}, &R::P90, &R::P91,
                      {&R::P92_1, &R::P92_2, &R::P92_3}, S.Boxes),
                 Zone(100, {&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105}, &R::P106, &R::P107,
                      {&R::P108_1, &R::P108_2, &R::P108_3}, S.Boxes + 3),
                 Rental(116, &R::P116, &R::P117), Rental(123, &R::P123, &R::P124), P::Count(130, &R::P130),
                 P::Count(131, &R::P131), P::Count(132, &R::P132));

    static constexpr auto Pages = PagesOf<R>(Rows<R>::Page1, Page2, Page3, Page4);
};

template <class R, const Pit5Sheet& S>
using Layout = std::conditional_t<S.Form2004, Pages13<R, S>, Pages15<R, S>>;

} // namespace pit5overprint

// The PIT-5 declaration of an edition overprinted onto the four pages of its paper form, from
// the current record Current, at the points of its sheet S and in the formats its sheet gives
// the overprint. Each page is one print job titled "PIT-5 - Strona <n>", with the margins of
// "P5" and that page; an amount prints only when the record's print check says so.
template <class R, R*& Current, const Pit5Sheet& S>
inline constexpr Printout<R> Pit5Overprint =
    EditionPages<R, Current, ::Kind::Pit5, S.Form.Points, pit5overprint::Layout<R, S>::Pages>::Out;

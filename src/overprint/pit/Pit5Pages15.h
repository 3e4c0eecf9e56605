#pragma once

// The pages of the PIT-5 form of editions 14 and 15, which print the same positions at
// the same places. They differ only in the amounts each edition's sheet keeps in whole zloty
// (`Formats`); the amounts of parts K to M print in zloty and grosze. An edition laid out so
// is overprinted as Pit5Overprint over its sheet.
//
// Page 2: contributions and deductions with the lists of their kinds, tax and advance.
// Page 3: the advance, the tax office decisions, and part K, four rows of NIP, REGON,
// name, place and amounts. Page 4: parts L.1 and L.2 with the boxes of their rules of
// activity, the two rows of part M, and the counts of attached forms.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/Pit5Page1.h"
#include "overprint/pit/PitPayerItems.h"
#include "sheets/pit/Pit5Sheet.h"

#include <span>

template <class R, const TAmountFormats& Formats> struct Pit5Pages15 {
    using P = PrintItems<R>;

    static constexpr auto Page2 =
        ItemList(AmountsIn<R, Formats, 34, 35>(), P::Lines(36, &R::P36), AmountsIn<R, Formats, 37, 37>(),
                 P::Lines(38, &R::P38), AmountsIn<R, Formats, 39, 48>(), P::Lines(49, &R::P49),
                 AmountsIn<R, Formats, 50, 50>());

    static constexpr auto Page3 = ItemList(AmountsIn<R, Formats, 51, 54>(), P::Lines(55, &R::P55),
                                           P::Lines(56, &R::P56), AmountsIn<R, Formats, 57, 63>(),
                                           // Part K, row by row.
                                           PartnerRow<R>(64, &R::P64, &R::P65, &R::P66, &R::P67),
                                           PartnerRow<R>(73, &R::P73, &R::P74, &R::P75, &R::P76),
                                           PartnerRow<R>(82, &R::P82, &R::P83, &R::P84, &R::P85),
                                           PartnerRow<R>(91, &R::P91, &R::P92, &R::P93, &R::P94));

    static constexpr PrintItem<R> Page4[] = {
        // Part L.1: kind of activity, NIP, REGON, name, place, permit number and date,
        // start of the activity, the box of its rules at records 150 to 152, amounts.
        P::Text(100, &R::P100),
        P::Spaced13(101, &R::P101),
        P::Cells14(102, &R::P102),
        P::Text(103, &R::P103),
        P::Text(104, &R::P104),
        P::Text(105, &R::P105),
        P::Date(106, &R::P106),
        P::Date(107, &R::P107),
        P::Cross(150, &R::P108_1),
        P::Cross(151, &R::P108_2),
        P::Cross(152, &R::P108_3),
        P::Amounts(109, 115, FormatAmount),
        // Part L.2 likewise, its boxes at records 153 to 155.
        P::Text(116, &R::P116),
        P::Spaced13(117, &R::P117),
        P::Cells14(118, &R::P118),
        P::Text(119, &R::P119),
        P::Text(120, &R::P120),
        P::Text(121, &R::P121),
        P::Date(122, &R::P122),
        P::Date(123, &R::P123),
        P::Cross(153, &R::P124_1),
        P::Cross(154, &R::P124_2),
        P::Cross(155, &R::P124_3),
        P::Amounts(125, 131, FormatAmount),
        // Part M: source of income and its place, then its amounts; two rows.
        P::Text(132, &R::P132),
        P::Text(133, &R::P133),
        P::Amounts(134, 138, FormatAmount),
        P::Text(139, &R::P139),
        P::Text(140, &R::P140),
        P::Amounts(141, 145, FormatAmount),
        // Part N: attached PIT-5/A, PIT-5/X, SSE-M and closing inventories.
        P::Count(146, &R::P146),
        P::Count(147, &R::P147),
        P::Count(148, &R::P148),
        P::Count(149, &R::P149),
    };

    static constexpr auto Pages = PagesOf<R>(Pit5Page1<R>::Items, Page2, Page3, Page4);
};

// The PIT-5 declaration of an edition laid out as edition 15 overprinted onto the four pages
// of its paper form, from the current record Current, at the points of its sheet S and in the
// formats its sheet gives the overprint. Each page is one print job titled "PIT-5 - Strona <n>", with the
// margins of "P5" and that page; an amount prints only when the record's print check says so.
template <class R, R*& Current, const Pit5Sheet& S>
inline constexpr Printout<R> Pit5Overprint =
    EditionPages<R, Current, ::Kind::Pit5, S.Form.Points, Pit5Pages15<R, OverprintFormats(S)>::Pages>::Out;

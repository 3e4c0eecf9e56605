/*
 * Prints the VAT-UE declaration from CurrentVatUE on two pages. Page 1 joins the header with the
 * first rows, page 2 the remaining rows with the closing items, and on both the amounts come last.
 * The rows of parts C and D lie in one array, so a single index range can run across both parts.
 */
#include "VatPrintouts.h"
#include "VatUERowItems.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVatUECaptions.h"
#include "sheets/vat/FVatUEWsp.h"

namespace {

using R = TVatUE;
using P = PrintItems<R>;
using namespace vat_ue_items;

// A count of 0 leaves its place on the form empty.
bool WithSheetsA(const R& r) {
    return r.P19 > 0;
}
bool WithSheetsB(const R& r) {
    return r.P20 > 0;
}

// The two boxes of position 7 have records 109 and 110, away from the header's other numbers,
// which equal their positions.
constexpr std::array Header = {
    P::Spaced13(1, &R::P1),  P::Text(4, &Kwartal<R>), P::Year(5, &R::Rok),  P::Text(6, &R::P6),
    P::Cross(109, &R::P7_1), P::Cross(110, &R::P7_2), P::Lines(8, &R::P8),  P::Text(9, &R::P9),
    P::Text(10, &R::P10),    P::Text(11, &R::P11),    P::Text(12, &R::P12), P::Text(13, &R::P13),
    P::Text(14, &R::P14),    P::Text(15, &R::P15),    P::Text(16, &R::P16), P::Text(17, &R::P17),
    P::Text(18, &R::P18),
};

constexpr std::array Closing = {
    P::TwoDigits(19, &R::P19).If(&WithSheetsA),
    P::TwoDigits(20, &R::P20).If(&WithSheetsB),
    P::Text(21, &R::P21),
    P::Text(22, &R::P22),
    P::Text(23, &R::P23),
    P::Date(24, &R::P24),
};

// Indexes 0 to 9, both included, are part C rows 1 to 10.
constexpr auto Page1 = ItemList(Header, RowItems<R, R::PierwszyWiersz, 0, 9>(),
                                std::array{AmountItems<R, R::PierwszyWiersz, 0, 9, VatUEFormats>()});
// Indexes 10 and 11 are part C rows 11 and 12; 12 to 20 are the nine rows of part D.
constexpr auto Page2 = ItemList(RowItems<R, R::PierwszyWiersz, 10, 20>(), Closing,
                                std::array{AmountItems<R, R::PierwszyWiersz, 10, 20, VatUEFormats>()});

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentVatUE, ::Kind::VatUE, VatUEWsp, Pages>;

} // namespace

const Printout<TVatUE> VatUEPrintout = Edition::Out;

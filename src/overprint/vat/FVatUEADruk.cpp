/*
 * Prints a VAT-UE/A sheet from CurrentVatUEA: a header and the first rows on page 1, the remaining
 * rows on page 2. The row and amount items are generated from the record's row array for a range
 * of indexes, with the texts of a page before its amounts.
 */
#include "VatPrintouts.h"
#include "VatUERowItems.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVatUEACaptions.h"
#include "sheets/vat/FVatUEAWsp.h"

namespace {

using R = TVatUEA;
using P = PrintItems<R>;
using namespace vat_ue_items;

// The sheet's number in its two boxes: "0" in front of a single digit.
QString NumerZalacznika(const R& r) {
    // The test is on length, not value: 7 becomes "07", 0 becomes "00", and 12 stays as it is.
    const QString n = QString::number(r.P6);
    return n.size() == 1 ? QLatin1Char('0') + n : n;
}

constexpr std::array Header = {
    P::Spaced13(1, &R::P1),  P::Text(4, &Kwartal<R>), P::Year(5, &R::Rok), P::Spaced(6, &NumerZalacznika),
    P::Cross(221, &R::P7_1), P::Cross(222, &R::P7_2), P::Lines(8, &R::P8),
};

// Row indexes start at 0 and include both ends, so 0 to 20 are 21 rows; the row and amount ranges
// must agree.
constexpr auto Page1 = ItemList(Header, RowItems<R, R::PierwszyWiersz, 0, 20>(),
                                std::array{AmountItems<R, R::PierwszyWiersz, 0, 20, VatUEAFormats>()});
// Starts one past page 1's last index, so no row is lost or printed twice.
constexpr auto Page2 = ItemList(RowItems<R, R::PierwszyWiersz, 21, 52>(),
                                std::array{AmountItems<R, R::PierwszyWiersz, 21, 52, VatUEAFormats>()});

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentVatUEA, ::Kind::VatUEA, VatUEAWsp, Pages>;

} // namespace

const Printout<TVatUEA> VatUEAPrintout = Edition::Out;

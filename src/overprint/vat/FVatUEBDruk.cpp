/*
 * Prints a VAT-UE/B sheet with the item tables of VatUEAPrintout, as both sheets are TVatUEA
 * records; the current record, kind and places are its own.
 */
#include "VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVatUEBWsp.h"

namespace {

template <int N> void Print() {
    PrintPage<TVatUEA>(*CurrentVatUEB, {::Kind::VatUEB, N}, VatUEBWsp, VatUEAPrintout.Items(N));
}

constexpr PagePrint Jobs[] = {Print<1>, Print<2>};

} // namespace

// The items are fetched on each call, so it does not matter which of the two printouts is
// initialized first.
const Printout<TVatUEA> VatUEBPrintout{Jobs, [](int page) { return VatUEAPrintout.Items(page); }};

// VAT-UE and its sheets VAT-UE/A and VAT-UE/B in the overprint's forms table: the items
// filled from themselves, the quarter 3, the sheet number 7, and every row of the grid
// given a code, a number and a mark of its own.

#include "../PdfFill.h"
#include "overprint/vat/VatPrintouts.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUEWsp.h"

using pdf_fill::ItemsRow;

namespace {

// Row k: the code's first letter and the number name the row.
template <class R> void FillRows(R& r) {
    for (int k = 0; k < R::Wierszy; ++k)
        r.Wiersze[std::size_t(k)] = {QString(QChar(u'a' + k % 26)) + u'ę', QStringLiteral("n%1x").arg(k),
                                     true};
}

void BesideVatUE(TVatUE& r) {
    r.Mies = 3;
    FillRows(r);
}

void BesideSheet(TVatUEA& r) {
    r.Mies = 3;
    r.P6 = 7;
    FillRows(r);
}

} // namespace

std::vector<PdfForm> VatUEPdfForms() {
    return {
        ItemsRow<TVatUE>("VAT-UE", CurrentVatUE, VatUEWsp,
                         {{VatUEPrintout.Pages[0], VatUEPrintout.Items(1)},
                          {VatUEPrintout.Pages[1], VatUEPrintout.Items(2)}},
                         &BesideVatUE),
        ItemsRow<TVatUEA>("VAT-UE/A", CurrentVatUEA, VatUEAWsp,
                          {{VatUEAPrintout.Pages[0], VatUEAPrintout.Items(1)},
                           {VatUEAPrintout.Pages[1], VatUEAPrintout.Items(2)}},
                          &BesideSheet),
        ItemsRow<TVatUEA, TVatUEB>("VAT-UE/B", CurrentVatUEB, VatUEBWsp,
                                   {{VatUEBPrintout.Pages[0], VatUEAPrintout.Items(1)},
                                    {VatUEBPrintout.Pages[1], VatUEAPrintout.Items(2)}},
                                   &BesideSheet),
    };
}

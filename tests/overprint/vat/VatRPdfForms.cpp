// VAT-R (both pages), VAT-R/UE and VAT-Z in the overprint's forms table, every member an
// item reads filled from the items themselves.

#include "../PdfFill.h"
#include "overprint/vat/VatPrintouts.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"
#include "sheets/vat/FVatZ_4Wsp.h"

using pdf_fill::ItemsRow;

std::vector<PdfForm> VatRPdfForms() {
    return {
        ItemsRow<TVatR>(
            "VAT-R", CurrentVatR, VatRWsp,
            {{VatRPrintout.Pages[0], VatRPrintout.Items(1)}, {VatRPrintout.Pages[1], VatRPrintout.Items(2)}}),
        ItemsRow<TVatRUE>("VAT-R/UE", CurrentVatRUE, VatRUEWsp,
                          {{VatRUEPrintout.Pages[0], VatRUEPrintout.Items(1)}}),
        ItemsRow<TVatZ_4>("VAT-Z", CurrentVatZ_4, VatZ_4Wsp,
                          {{VatZ_4Printout.Pages[0], VatZ_4Printout.Items(1)}}),
    };
}

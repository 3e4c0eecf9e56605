// VAT-R (both pages), VAT-R/UE and VAT-Z in the overprint's forms table, every member an
// item reads filled from the items themselves.

#include "../PdfFill.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"

using pdf_fill::ItemsRow;

std::vector<PdfForm> VatRPdfForms() {
    return {
        ItemsRow<TVatR>("VAT-R", CurrentVatR, VatRWsp,
                        {{PrintVatRPage1, VatRPage1Items()}, {PrintVatRPage2, VatRPage2Items()}}),
        ItemsRow<TVatRUE>("VAT-R/UE", CurrentVatRUE, VatRUEWsp, {{PrintVatRUEPage1, VatRUEPage1Items()}}),
        ItemsRow<TVatZ_4>("VAT-Z", CurrentVatZ_4, VatZ_4Wsp, {{PrintVatZ_4Page1, VatZ_4Page1Items()}}),
    };
}

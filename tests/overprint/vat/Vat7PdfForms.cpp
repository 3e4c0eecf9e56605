// VAT-7 of editions 8 and 9 in the overprint's forms table, every member an item reads
// filled from the items themselves.

#include "../PdfFill.h"
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Wsp.h"

using pdf_fill::ItemsRow;

std::vector<PdfForm> Vat7PdfForms() {
    return {
        ItemsRow<TVat7>("VAT-7 edition 8", CurrentVat7, Vat7Wsp,
                        {{PrintVat7Page1, Vat7Page1Items()}, {PrintVat7Page2, Vat7Page2Items()}}),
        ItemsRow<TVat7_9>("VAT-7 edition 9", CurrentVat7_9, Vat7_9Wsp,
                          {{PrintVat7_9Page1, Vat7_9Page1Items()}, {PrintVat7_9Page2, Vat7_9Page2Items()}}),
    };
}

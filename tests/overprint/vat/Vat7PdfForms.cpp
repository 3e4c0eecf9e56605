// VAT-7 of editions 8 and 9 in the overprint's forms table, every member an item reads
// filled from the items themselves.

#include "../PdfFill.h"
#include "overprint/vat/VatPrintouts.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Wsp.h"

using pdf_fill::ItemsRow;

std::vector<PdfForm> Vat7PdfForms() {
    return {
        ItemsRow<TVat7>(
            "VAT-7 edition 8", CurrentVat7, Vat7Wsp,
            {{Vat7Printout.Pages[0], Vat7Printout.Items(1)}, {Vat7Printout.Pages[1], Vat7Printout.Items(2)}}),
        ItemsRow<TVat7_9>("VAT-7 edition 9", CurrentVat7_9, Vat7_9Wsp,
                          {{Vat7_9Printout.Pages[0], Vat7_9Printout.Items(1)},
                           {Vat7_9Printout.Pages[1], Vat7_9Printout.Items(2)}}),
    };
}

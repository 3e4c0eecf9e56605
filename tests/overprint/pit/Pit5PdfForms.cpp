// PIT-5 of editions 13, 14 and 15 in the overprint's forms table, every member an item
// reads filled from the items themselves.

#include "../PdfFill.h"
#include "overprint/pit/FPit5Druk.h"
#include "overprint/pit/FPit5_14Druk.h"
#include "overprint/pit/FPit5_15Druk.h"
#include "sheets/pit/FPit5Wsp.h"
#include "sheets/pit/FPit5_14Wsp.h"
#include "sheets/pit/FPit5_15Wsp.h"

using pdf_fill::ItemsRow;
using pdf_fill::NumberedPages;

std::vector<PdfForm> Pit5PdfForms() {
    return {
        ItemsRow<TPit5>("PIT-5 edition 13", CurrentPit5, Pit5Wsp,
                        NumberedPages<TPit5>({PrintPit5Page1, PrintPit5Page2, PrintPit5Page3, PrintPit5Page4},
                                             Pit5PageItems)),
        ItemsRow<TPit5_14>("PIT-5 edition 14", CurrentPit5_14, Pit5_14Wsp,
                           NumberedPages<TPit5_14>(
                               {PrintPit5_14Page1, PrintPit5_14Page2, PrintPit5_14Page3, PrintPit5_14Page4},
                               Pit5_14PageItems)),
        ItemsRow<TPit5_15>("PIT-5 edition 15", CurrentPit5_15, Pit5_15Wsp,
                           NumberedPages<TPit5_15>(
                               {PrintPit5_15Page1, PrintPit5_15Page2, PrintPit5_15Page3, PrintPit5_15Page4},
                               Pit5_15PageItems)),
    };
}

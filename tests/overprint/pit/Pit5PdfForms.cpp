// PIT-5 of editions 13, 14 and 15 in the overprint's forms table, every member an item
// reads filled from the items themselves.

#include "../PdfFill.h"
#include "overprint/pit/PitPrintouts.h"
#include "sheets/pit/FPit5Wsp.h"
#include "sheets/pit/FPit5_14Wsp.h"
#include "sheets/pit/FPit5_15Wsp.h"

using pdf_fill::ItemsRow;
using pdf_fill::NumberedPages;

// Describes PIT-5 editions 13, 14 and 15 as rows a PDF check can fill and print. For each edition
// NumberedPages joins the four page functions with the edition's item function, and ItemsRow adds
// the name, the current record's pointer and the sheet table. All parts of a row must come from
// the same edition, and the page functions must stand in page order, because no page numbers are
// passed with them.
std::vector<PdfForm> Pit5PdfForms() {
    return {
        ItemsRow<TPit5>("PIT-5 edition 13", CurrentPit5, Pit5Wsp,
                        NumberedPages<TPit5>({Pit5Printout.Pages[0], Pit5Printout.Pages[1],
                                              Pit5Printout.Pages[2], Pit5Printout.Pages[3]},
                                             Pit5Printout.Items)),
        ItemsRow<TPit5_14>("PIT-5 edition 14", CurrentPit5_14, Pit5_14Wsp,
                           NumberedPages<TPit5_14>({Pit5_14Printout.Pages[0], Pit5_14Printout.Pages[1],
                                                    Pit5_14Printout.Pages[2], Pit5_14Printout.Pages[3]},
                                                   Pit5_14Printout.Items)),
        ItemsRow<TPit5_15>("PIT-5 edition 15", CurrentPit5_15, Pit5_15Wsp,
                           NumberedPages<TPit5_15>({Pit5_15Printout.Pages[0], Pit5_15Printout.Pages[1],
                                                    Pit5_15Printout.Pages[2], Pit5_15Printout.Pages[3]},
                                                   Pit5_15Printout.Items)),
    };
}

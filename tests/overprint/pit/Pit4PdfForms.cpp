// PIT-4 of editions 15, 16 and 17 in the overprint's forms table: the items filled from
// themselves and the payer's name, which the form prints on one line, given two.

#include "../PdfFill.h"
#include "overprint/pit/PitPrintouts.h"
#include "sheets/pit/FPit4Wsp.h"
#include "sheets/pit/FPit4_16Wsp.h"
#include "sheets/pit/FPit4_17Wsp.h"

using pdf_fill::ItemsRow;
using pdf_fill::NumberedPages;

namespace {

template <class R> void BesidePit4(R& r) {
    r.P8 = QStringList{QStringLiteral("żółw"), QStringLiteral("spółka")};
}

// A printer whose printable area begins further right and less far down than the table's
// usual one.
const QMarginsF Margins(7, 8, 6, 6);

} // namespace

std::vector<PdfForm> Pit4PdfForms() {
    return {
        ItemsRow<TPit4>(
            "PIT-4 edition 15", CurrentPit4, Pit4Wsp,
            NumberedPages<TPit4>({Pit4_15Printout.Pages[0], Pit4_15Printout.Pages[1]}, Pit4_15Printout.Items),
            &BesidePit4<TPit4>, Margins),
        ItemsRow<TPit4_16>("PIT-4 edition 16", CurrentPit4_16, Pit4_16Wsp,
                           NumberedPages<TPit4_16>({Pit4_16Printout.Pages[0], Pit4_16Printout.Pages[1]},
                                                   Pit4_16Printout.Items),
                           &BesidePit4<TPit4_16>, Margins),
        ItemsRow<TPit4_17>("PIT-4 edition 17", CurrentPit4_17, Pit4_17Wsp,
                           NumberedPages<TPit4_17>({Pit4_17Printout.Pages[0], Pit4_17Printout.Pages[1]},
                                                   Pit4_17Printout.Items),
                           &BesidePit4<TPit4_17>, Margins),
    };
}

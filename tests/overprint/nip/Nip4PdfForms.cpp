// The seven NIP forms of edition 4 in the overprint's forms table: every field filled, the
// positions printed as digits (the own NIP, the REGONs printed in their boxes) given digits.

#include "../PdfForms.h"
#include "Nip4Forms.h"

namespace {

// Both arguments are captured by reference, so the pointer and the printout must outlive the
// returned row; a local passed here would dangle by the time the filler runs.
template <class R>
PdfForm Nip4Row(const char* name, R* const& current, WspTable table, const Printout<R>& printout) {
    PdfForm form{name,
                 [&current, &printout] {
                     // The pointer is followed only when the filler runs, so the record need not
                     // exist while the table is being built.
                     R& r = *current;
                     // The general fill comes first: run after the loop, it would put
                     // "t<position>" back over the digits.
                     nip4_test::FillAll(r);
                     for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page)
                         for (const PrintItem<R>& item : printout.Items(page))
                             if (item.Op == PrintOp::Nip3223 || item.Op == PrintOp::Nip3322 ||
                                 item.Op == PrintOp::Regon)
                                 nip::Text(r, item.K) = QStringLiteral("526-104-08-28");
                 },
                 {}};
    // Pages counts from 0 and Items from 1, hence the + 1: Pages[0] is paired with Items(1).
    for (std::size_t p = 0; p < printout.Pages.size(); ++p)
        form.Pages.push_back(
            PdfPageOf<R>(current, table, printout.Pages[p], printout.Items(static_cast<int>(p) + 1)));
    return form;
}

} // namespace

std::vector<PdfForm> Nip4PdfForms() {
    return {
        Nip4Row<TNip1_4>("NIP-1 edition 4", CurrentNip1_4, Nip1_4Wsp, Nip1_4Printout),
        Nip4Row<TNip2_4>("NIP-2 edition 4", CurrentNip2_4, Nip2_4Wsp, Nip2_4Printout),
        Nip4Row<TNip3_4>("NIP-3 edition 4", CurrentNip3_4, Nip3_4Wsp, Nip3_4Printout),
        Nip4Row<TNip2A_4>("NIP-2/A edition 4", CurrentNip2A_4, Nip2A_4Wsp, Nip2A_4Printout),
        Nip4Row<TNipB_4>("NIP-B edition 4", CurrentNipB_4, NipB_4Wsp, NipB_4Printout),
        Nip4Row<TNipC_4>("NIP-C edition 4", CurrentNipC_4, NipC_4Wsp, NipC_4Printout),
        Nip4Row<TNipD_4>("NIP-D edition 4", CurrentNipD_4, NipD_4Wsp, NipD_4Printout),
    };
}

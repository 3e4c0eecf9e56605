#pragma once

// The report pages of the NIP forms of edition 3, each form's pages in page order, for the preview
// of the declarations list (see ReportPage.h, PreviewPages). They come from the family's table of
// pages (see PageTable.h), where each page class is found by its edition and number.

#include "records/CurrentRecords.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipD.h"
#include "reports/PageDescription.h"
#include "reports/PageTable.h"

#include <cstddef>
#include <utility>

// Page n of each form, described anew from the form's plan of its pages (a form's pages
// are written in a file of its own, Nip1_3Layout.cpp ...; NipEdition3Page describes each
// page once). NIP-1: page 1 (parts A, B.1 and B.2), page 2 (B.3 to B.5 and C.1 to C.5),
// page 3 (C.5 continued, C.6 and C.7) and page 4 (C.8, C.9, D, E, F).
PageDescription Nip1_3Page(int n);
// NIP-2: page 1 (parts A and B.1 to B.3), page 2 (B.4 to B.9), page 3 (B.10 and B.11) and
// page 4 (C, D, E and F).
PageDescription Nip2_3Page(int n);
// NIP-3: page 1 (parts A and B.1 to B.3) and page 2 (B.4 to B.6, C, D, E and F).
PageDescription Nip3_3Page(int n);
// The attachments that list units or registrations (NipA_3Layout.cpp): NIP-2/A (page 1:
// part A, units B.1 and B.2; page 2: units B.3 and B.4, C and D) and NIP-1/A (page 1: parts
// A, B.1 and B.2; page 2: B.3, B.4, C and D).
PageDescription Nip2A_3Page(int n);
PageDescription Nip1A_3Page(int n);
// The attachments that list repeated blocks, two pages each (NipBCD_3Layout.cpp): NIP-B
// (bank accounts), NIP-C (places of business) and NIP-D (partners).
PageDescription NipB_3Page(int n);
PageDescription NipC_3Page(int n);
PageDescription NipD_3Page(int n);

using NipPageDescriber = PageDescription (*)(int);

// Page N of a form whose pages Describe describes, described once: a routine of the table.
template <NipPageDescriber Describe, int N> const PageDescription& NipEdition3Page() {
    return DescribedOnce<[] { return Describe(N); }>();
}

namespace nip_edition3 {
template <auto Current, NipPageDescriber Describe, std::size_t... I>
TableEdition<Current, &NipEdition3Page<Describe, static_cast<int>(I) + 1>...> Rows(std::index_sequence<I...>);
} // namespace nip_edition3

// The Count pages of a form, page 1 first, as its row of the table.
template <auto Current, NipPageDescriber Describe, int Count>
using NipEdition3 = decltype(nip_edition3::Rows<Current, Describe>(std::make_index_sequence<Count>()));

// NIP-1 of edition 3, page 3: the full name of the accounting office (F84) is written a
// point smaller at a time while it is wider than its box, down to 6 pt; a name that is wider
// even then is cut at the box on its one line.
class TNip1_3_3Prev : public TablePage<&CurrentNip1, 3, &NipEdition3Page<Nip1_3Page, 3>> {
public:
    TNip1_3_3Prev() { Report.Find<TQRTextBox>(QStringLiteral("F84"))->OneLine = true; }
};

// clang-format off
using NipEdition3PageTable = PageTable<
    TablePage<&CurrentNip1, 1, &NipEdition3Page<Nip1_3Page, 1>>,
    TablePage<&CurrentNip1, 2, &NipEdition3Page<Nip1_3Page, 2>>,
    TNip1_3_3Prev,
    TablePage<&CurrentNip1, 4, &NipEdition3Page<Nip1_3Page, 4>>,
    NipEdition3<&CurrentNip2, Nip2_3Page, 4>,
    NipEdition3<&CurrentNip3, Nip3_3Page, 2>,
    NipEdition3<&CurrentNip1A, Nip1A_3Page, 2>,
    NipEdition3<&CurrentNip2A, Nip2A_3Page, 2>,
    NipEdition3<&CurrentNipB, NipB_3Page, 2>,
    NipEdition3<&CurrentNipC, NipC_3Page, 2>,
    NipEdition3<&CurrentNipD, NipD_3Page, 2>>;
// clang-format on

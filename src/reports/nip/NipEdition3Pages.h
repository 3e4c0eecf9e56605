#pragma once

// The report pages of the NIP forms of edition 3, for the preview of the declarations list (see
// ReportPage.h, PreviewPages). Each form's page n is drawn from an edition's sheet alone by
// <Form>_3Page(sheet, n) on the bound sheet of the form (Nip3EdSheet.h); its preview is
// <Form>_3Pages::Preview<&Current, Sheet>, named by the edition's row of the table of editions.

#include "NipEdition4Pages.h"

// NIP-1: page 1 (parts A, B.1 and B.2), page 2 (B.3 to B.5 and C.1 to C.5), page 3 (C.5
// continued, C.6 and C.7) and page 4 (C.8, C.9, D, E, F). On page 3 the full name of the
// accounting office (F84) is written a point smaller at a time while it is wider than its box,
// down to 6 pt; a name that is wider even then is cut at the box on its one line.
PageDescription Nip1_3Page(const NipSheet& sheet, int n);
// NIP-2: page 1 (parts A and B.1 to B.3), page 2 (B.4 to B.9), page 3 (B.10 and B.11) and
// page 4 (C, D, E and F).
PageDescription Nip2_3Page(const NipSheet& sheet, int n);
// NIP-3: page 1 (parts A and B.1 to B.3) and page 2 (B.4 to B.6, C, D, E and F).
PageDescription Nip3_3Page(const NipSheet& sheet, int n);
// The attachments that list units or registrations (NipA_3Layout.cpp): NIP-2/A (page 1:
// part A, units B.1 and B.2; page 2: units B.3 and B.4, C and D) and NIP-1/A (page 1: parts
// A, B.1 and B.2; page 2: B.3, B.4, C and D).
PageDescription Nip2A_3Page(const NipSheet& sheet, int n);
PageDescription Nip1A_3Page(const NipSheet& sheet, int n);
// The attachments that list repeated blocks, two pages each (NipBCD_3Layout.cpp): NIP-B
// (bank accounts), NIP-C (places of business) and NIP-D (partners).
PageDescription NipB_3Page(const NipSheet& sheet, int n);
PageDescription NipC_3Page(const NipSheet& sheet, int n);
PageDescription NipD_3Page(const NipSheet& sheet, int n);

using Nip1_3Pages = NipPages<&Nip1_3Page, 4>;
using Nip2_3Pages = NipPages<&Nip2_3Page, 4>;
using Nip3_3Pages = NipPages<&Nip3_3Page, 2>;
using Nip1A_3Pages = NipPages<&Nip1A_3Page, 2>;
using Nip2A_3Pages = NipPages<&Nip2A_3Page, 2>;
using NipB_3Pages = NipPages<&NipB_3Page, 2>;
using NipC_3Pages = NipPages<&NipC_3Page, 2>;
using NipD_3Pages = NipPages<&NipD_3Page, 2>;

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

// The page descriptions, each form's written in a file of its own (Nip1_3Layout.cpp ...).
// NIP-1: page 1 (parts A, B.1 and B.2), page 2 (B.3 to B.5 and C.1 to C.5), page 3 (C.5
// continued, C.6 and C.7) and page 4 (C.8, C.9, D, E, F).
const PageDescription& Nip1_3Page1();
const PageDescription& Nip1_3Page2();
const PageDescription& Nip1_3Page3();
const PageDescription& Nip1_3Page4();
// NIP-2: page 1 (parts A and B.1 to B.3), page 2 (B.4 to B.9), page 3 (B.10 and B.11) and
// page 4 (C, D, E and F).
const PageDescription& Nip2_3Page1();
const PageDescription& Nip2_3Page2();
const PageDescription& Nip2_3Page3();
const PageDescription& Nip2_3Page4();
// NIP-3: page 1 (parts A and B.1 to B.3) and page 2 (B.4 to B.6, C, D, E and F).
const PageDescription& Nip3_3Page1();
const PageDescription& Nip3_3Page2();
// The attachments that list units or registrations (NipA_3Layout.cpp): NIP-2/A (page 1:
// part A, units B.1 and B.2; page 2: units B.3 and B.4, C and D) and NIP-1/A (page 1: parts
// A, B.1 and B.2; page 2: B.3, B.4, C and D).
const PageDescription& Nip2A_3Page1();
const PageDescription& Nip2A_3Page2();
const PageDescription& Nip1A_3Page1();
const PageDescription& Nip1A_3Page2();
// The attachments that list repeated blocks, two pages each (NipBCD_3Layout.cpp): NIP-B
// (bank accounts), NIP-C (places of business) and NIP-D (partners).
const PageDescription& NipB_3Page1();
const PageDescription& NipB_3Page2();
const PageDescription& NipC_3Page1();
const PageDescription& NipC_3Page2();
const PageDescription& NipD_3Page1();
const PageDescription& NipD_3Page2();

// NIP-1 of edition 3, page 3: the full name of the accounting office (F84) is written a
// point smaller at a time while it is wider than its box, down to 6 pt; a name that is wider
// even then is cut at the box on its one line.
class TNip1_3_3Prev : public TablePage<&CurrentNip1, 3, Nip1_3Page3> {
public:
    TNip1_3_3Prev() { Report.Find<TQRTextBox>(QStringLiteral("F84"))->OneLine = true; }
};

// clang-format off
using NipEdition3PageTable = PageTable<
    TablePage<&CurrentNip1, 1, Nip1_3Page1>,
    TablePage<&CurrentNip1, 2, Nip1_3Page2>,
    TNip1_3_3Prev,
    TablePage<&CurrentNip1, 4, Nip1_3Page4>,
    TableEdition<&CurrentNip2, Nip2_3Page1, Nip2_3Page2, Nip2_3Page3, Nip2_3Page4>,
    TableEdition<&CurrentNip3, Nip3_3Page1, Nip3_3Page2>,
    TableEdition<&CurrentNip1A, Nip1A_3Page1, Nip1A_3Page2>,
    TableEdition<&CurrentNip2A, Nip2A_3Page1, Nip2A_3Page2>,
    TableEdition<&CurrentNipB, NipB_3Page1, NipB_3Page2>,
    TableEdition<&CurrentNipC, NipC_3Page1, NipC_3Page2>,
    TableEdition<&CurrentNipD, NipD_3Page1, NipD_3Page2>>;
// clang-format on

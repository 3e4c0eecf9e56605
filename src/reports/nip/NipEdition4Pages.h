#pragma once

// The report pages of the edition-4 NIP forms in page order, for the preview of the declarations
// list (see ReportPage.h, PreviewPages): the four of NIP-1 and NIP-2, the two of NIP-3 and of each
// attachment (NIP-2/A, NIP-B, NIP-C, NIP-D). They come from the family's table of pages (see
// PageTable.h), where each page class is found by its edition and number.

#include "Nip1_4Layout.h"
#include "Nip2A_4Layout.h"
#include "Nip2_4Layout.h"
#include "Nip3_4Layout.h"
#include "NipB_4Layout.h"
#include "NipC_4Layout.h"
#include "NipD_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD_4.h"
#include "reports/PageTable.h"

// clang-format off
using NipEdition4PageTable = PageTable<
    TableEdition<&CurrentNip1_4, Nip1_4Page1, Nip1_4Page2, Nip1_4Page3, Nip1_4Page4>,
    TableEdition<&CurrentNip2_4, Nip2_4Page1, Nip2_4Page2, Nip2_4Page3, Nip2_4Page4>,
    TableEdition<&CurrentNip3_4, Nip3_4Page1, Nip3_4Page2>,
    TableEdition<&CurrentNip2A_4, Nip2A_4Page1, Nip2A_4Page2>,
    TableEdition<&CurrentNipB_4, NipB_4Page1, NipB_4Page2>,
    TableEdition<&CurrentNipC_4, NipC_4Page1, NipC_4Page2>,
    TableEdition<&CurrentNipD_4, NipD_4Page1, NipD_4Page2>>;
// clang-format on

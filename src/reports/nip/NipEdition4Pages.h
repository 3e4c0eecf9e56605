#pragma once

// The report pages of the edition-4 NIP forms, for the preview of the declarations list (see
// ReportPage.h, PreviewPages). Each form's page pageNo is drawn from an edition's sheet alone
// by <Form>_4Page(sheet, pageNo), laid on the rows of the paper form; its preview is
// <Form>_4Pages::Preview<&Current, Sheet>, named by the edition's row of the table of editions.

#include "reports/PageTable.h"
#include "sheets/nip/NipSheet.h"

// NIP-1: page 1 (sections A and B.1 to B.4), page 2 (B.5 to C.2.1), page 3 (C.2.2 to C.5.1)
// and page 4 (C.5.2 to F).
PageDescription Nip1_4Page(const NipSheet& sheet, int pageNo);
// NIP-2: page 1 (sections A to B.4), page 2 (B.5 to B.8), page 3 (B.9 to B.11) and page 4
// (C to F).
PageDescription Nip2_4Page(const NipSheet& sheet, int pageNo);
// NIP-3: page 1 (sections A and B.1 to B.4) and page 2 (B.5 to F).
PageDescription Nip3_4Page(const NipSheet& sheet, int pageNo);
// NIP-2/A: page 1 (section A and units B.1, B.2) and page 2 (units B.3, B.4 and sections C, D).
PageDescription Nip2A_4Page(const NipSheet& sheet, int pageNo);
// NIP-B and NIP-C: page 1 (section A and the first half of section B) and page 2 (the rest of
// section B and sections C and D).
PageDescription NipB_4Page(const NipSheet& sheet, int pageNo);
PageDescription NipC_4Page(const NipSheet& sheet, int pageNo);
// NIP-D: page 1 (section A, partner B.1 and partner B.2 up to its address) and page 2 (the
// address of B.2, partner B.3 and sections C and D).
PageDescription NipD_4Page(const NipSheet& sheet, int pageNo);

// The Count pages of a NIP form drawn by Describe from an edition's sheet S: the edition whose
// current record is Current (its pages found by number: Edition<…>::Page<2>) and its preview.
template <auto Describe, int Count> struct NipPages {
    template <auto Current, const NipSheet& S> using Edition = SheetEdition<Current, Describe, S, Count>;
    template <auto Current, const NipSheet& S>
    static constexpr ReportPages (*Preview)() = &Edition<Current, S>::Preview;
};

using Nip1_4Pages = NipPages<&Nip1_4Page, 4>;
using Nip2_4Pages = NipPages<&Nip2_4Page, 4>;
using Nip3_4Pages = NipPages<&Nip3_4Page, 2>;
using Nip2A_4Pages = NipPages<&Nip2A_4Page, 2>;
using NipB_4Pages = NipPages<&NipB_4Page, 2>;
using NipC_4Pages = NipPages<&NipC_4Page, 2>;
using NipD_4Pages = NipPages<&NipD_4Page, 2>;

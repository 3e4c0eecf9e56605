#pragma once

// An edition of VAT-UE or of one of its sheets (VAT-UE/A, VAT-UE/B) as its screen, its
// overprint and its pages take it: its form sheet, the records of the kind of taxpayer's
// boxes, the formats of its amounts and the edition its footers name.

#include "sheets/AmountFormats.h"
#include "sheets/vat/VatNoticeSheet.h"

#include <span>

struct VatUESheet {
    FormSheet Form;
    std::span<const BoxRecords> Boxes;
    const TAmountFormats& Formats;
    const char* Version;

    constexpr int BoxesOf(int pole) const { return ::BoxesOf(Boxes, pole); }
};

#pragma once

// An edition of a VAT notice (VAT-R, its attachment VAT-R/UE, VAT-Z) as its screen, its
// overprint and its pages take it: its form sheet, where its table of points holds the boxes
// of the positions whose boxes stand apart from the position's own point, the edition its
// foot names and, for an attachment, the notice it is filed with.

#include "sheets/FormSheet.h"

#include <span>

struct VatNoticeSheet {
    FormSheet Form;
    std::span<const BoxRecords> Boxes;
    const char* Version;
    const VatNoticeSheet* Main = nullptr;

    constexpr int BoxesOf(int pole, int box = 1) const { return ::BoxesOf(Boxes, pole, box); }
};

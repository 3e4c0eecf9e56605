#pragma once

// An edition of a PCC form (PCC-1 or PCC-2) as its screen, its overprint and its pages take
// it: its form sheet, where the squares of its positions of boxes stand among the sheet's
// points, the amounts it prints in whole zloty and the edition's number, which its pages'
// edition mark is made from.

#include "sheets/AmountFormats.h"
#include "sheets/FormSheet.h"

#include <span>

struct PccSheet {
    FormSheet Form;
    std::span<const BoxRecords> Boxes;
    const TAmountFormats& Formats = WithGrosze;
    const char* Version = ""; // the edition's number, as the record keeps it and the pages mark it

    // The record of the first box of position pole; 0 for a position without boxes.
    constexpr int Box(int pole) const {
        for (const BoxRecords& b : Boxes)
            if (b.Pole == pole)
                return b.First;
        return 0;
    }
};

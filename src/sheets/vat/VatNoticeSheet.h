#pragma once

// An edition of a VAT notice (VAT-R, its attachment VAT-R/UE, VAT-Z) as its screen, its
// overprint and its pages take it: its form sheet, where its table of points holds the boxes
// of the positions whose boxes stand apart from the position's own point, the edition its
// foot names and, for an attachment, the notice it is filed with.

#include "sheets/FormSheet.h"

#include <span>

// Box Box of position Pole, and the boxes after it, are the table of points' records from
// Record on.
struct VatBoxes {
    int Pole = 0, Record = 0, Box = 1;
};

// The record of box `box` of position pole among boxes; a position they do not list stops the
// build of the printout that asks for it.
constexpr int BoxesOf(std::span<const VatBoxes> boxes, int pole, int box = 1) {
    for (const VatBoxes& b : boxes)
        if (b.Pole == pole && b.Box == box)
            return b.Record;
    throw "the sheet gives no boxes of this position";
}

struct VatNoticeSheet {
    FormSheet Form;
    std::span<const VatBoxes> Boxes;
    const char* Version;
    const VatNoticeSheet* Main = nullptr;

    constexpr int BoxesOf(int pole, int box = 1) const { return ::BoxesOf(Boxes, pole, box); }
};

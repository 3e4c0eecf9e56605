#pragma once

// An edition of a NIP form as its screen, its overprint and its pages take it: its form
// sheet, and where its table of points holds the boxes of the positions whose boxes stand
// apart from the position's own point.

#include "sheets/FormSheet.h"

#include <span>

// Box Box of position Pole, and the boxes after it, are the table of points' records from
// Record on.
struct NipBoxes {
    int Pole = 0, Record = 0, Box = 1;
};

struct NipSheet {
    FormSheet Form;
    std::span<const NipBoxes> Boxes = {};
    const char* Version = ""; // the edition the report pages' footers name ("4")

    // The record of box `box` of position pole; a position the sheet does not list stops the
    // build of the printout that asks for it.
    constexpr int BoxesOf(int pole, int box = 1) const {
        for (const NipBoxes& b : Boxes)
            if (b.Pole == pole && b.Box == box)
                return b.Record;
        throw "the sheet gives no boxes of this position";
    }
};

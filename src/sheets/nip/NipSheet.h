#pragma once

// An edition of a NIP form as its screen, its overprint and its pages take it: its form
// sheet, and where its table of points holds the boxes of the positions whose boxes stand
// apart from the position's own point.

#include "sheets/FormSheet.h"

#include <span>

struct NipSheet {
    FormSheet Form;
    std::span<const BoxRecords> Boxes = {};
    const char* Version = ""; // the edition's number, the record's and the one footers name ("4")

    constexpr int BoxesOf(int pole, int box = 1) const { return ::BoxesOf(Boxes, pole, box); }
};

#pragma once

// An edition's sheet as one thing: where the paper form has each position, the captions the
// form prints and those its entry screen shows, the headings of its parts and its fixed
// texts. A form that numbers its closing part (the signature's and the office's boxes) with
// numbers its record gives to other positions keeps that part's captions apart.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"
#include "sheets/TWspTable.h"

#include <span>

// Where the table of points keeps the boxes of a position whose boxes stand apart from its own
// point: box b of position Pole is record First + b - From. A position whose boxes are not one
// run of records lists each run, the later ones from their first box From on.
struct BoxRecords {
    int Pole = 0;
    int First = 0;
    int From = 1;
};

// The record of box `box` of position pole, where a run of boxes begins; a position the boxes do
// not list stops the build of the printout that asks for it.
constexpr int BoxesOf(std::span<const BoxRecords> boxes, int pole, int box = 1) {
    for (const BoxRecords& b : boxes)
        if (b.Pole == pole && b.From == box)
            return b.First;
    throw "the sheet gives no boxes of this position";
}

struct FormSheet {
    WspTable Points;
    CaptionTable Captions;
    CaptionTable OnScreen;
    HeadingTable Headings = {};
    TextTable Texts = {};
    std::span<const TSheetCaption> Closing = {};
};

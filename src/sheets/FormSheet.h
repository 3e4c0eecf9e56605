#pragma once

// An edition's sheet as one thing: where the paper form has each position, the captions the
// form prints and those its entry screen shows, the headings of its parts and its fixed
// texts. A form that numbers its closing part (the signature's and the office's boxes) with
// numbers its record gives to other positions keeps that part's captions apart.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"
#include "sheets/TWspTable.h"

#include <span>

struct FormSheet {
    WspTable Points;
    CaptionTable Captions;
    CaptionTable OnScreen;
    HeadingTable Headings = {};
    TextTable Texts = {};
    std::span<const TSheetCaption> Closing = {};
};

#pragma once

// An edition of PIT-8A, PIT-11/8B or PIT-13, the forms sharing the payer's band, as its
// screen, its overprint and its pages take it: its form sheet, the amounts it keeps in whole
// zloty, the record of its first box (the boxes of its positions follow it, position by
// position), where its places are measured from and its edition's number.

#include "sheets/AmountFormats.h"
#include "sheets/FormSheet.h"

struct Pit8ASheet {
    FormSheet Form;
    TAmountFormats Formats = WithGrosze;
    int Boxes = 0;                   // 0: the form has no boxes
    double CornerX = 0, CornerY = 0; // the form's reference corner, in millimetres from the sheet's
    const char* Version = nullptr;   // the edition's number, which PIT-13's footers print
};

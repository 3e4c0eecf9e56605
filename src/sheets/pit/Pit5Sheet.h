#pragma once

// The sheet of a PIT-5 edition as its pages, screen and overprint read it: its points and
// words, the amounts it keeps in whole zloty, the edition its pages' footers name, and how
// its pages caption their boxes where the paper forms differ.

#include "sheets/AmountFormats.h"
#include "sheets/FormSheet.h"

struct Pit5Sheet {
    FormSheet Form;
    const TAmountFormats& Formats;
    const TAmountFormats* Overprinted; // the overprint's own formats, where they differ
    const char* Version;
    // The form of 2006 captions its boxes in 7 pt bold; the older ones in 8 pt on pages 1 and
    // 2 and part J of page 3, 7 pt on the rest, plain, and carry the ministry's mark under
    // page 1.
    bool Older = false;
};

#pragma once

// The sheet of a PIT-5 edition as its pages, screen and overprint read it: its points and
// words, the amounts it keeps in whole zloty, the edition its pages' footers name, how its
// pages caption their boxes where the paper forms differ, the layout of its form and where
// its table keeps the boxes of part L's rules.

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
    // The form of 2004 and before (edition 13): two businesses in part K, the housing
    // deduction in two positions, an investment premium; its screen is a dialog of tabs.
    bool Form2004 = false;
    // The record of the first box of part L.1's rules; part L.2's three follow its three.
    int Boxes = 150;
};

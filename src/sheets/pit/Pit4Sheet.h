#pragma once

// An edition of the PIT-4 form as its screen, its overprint and its pages take it: its form
// sheet, the amounts it keeps in whole zloty, and what its pages draw otherwise than the
// other editions' (the edition the footer names, the label beside the period, the notes
// under part F, where page 2's footer stands and how the overprint writes the payer's name).

#include "sheets/AmountFormats.h"
#include "sheets/FormSheet.h"

struct Pit4Sheet {
    FormSheet Form;
    const TAmountFormats& Formats;
    const TAmountFormats* Overprinted; // the overprint's own formats, where they differ
    const char* Version;               // as the footer prints it
    bool PeriodLabel;                  // the label beside the period, of the older forms
    bool Notes;                        // the explanations under part F of page 2, with the instruction
    double Footer2Top;                 // page 2's footer, in millimetres on the band
    bool NameLines;                    // the payer's name lines overprinted one under another (the oldest
                                       // form has one line for the name: its lines are joined there)
};

#pragma once

// An edition of the CIT-2 form as its screen, its overprint and its pages take it: its form
// sheet, the amounts it keeps in whole zloty, the record of the first box of position 7 (the
// second follows it) and the edition its footers name.

#include "sheets/AmountFormats.h"
#include "sheets/FormSheet.h"

struct Cit2Sheet {
    FormSheet Form;
    const TAmountFormats& Formats;
    int Purpose;
    const char* Version;
};

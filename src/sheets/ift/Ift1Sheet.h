#pragma once

// An edition of the IFT-1/IFT-1R form as its screen, its overprint and its pages take it: its
// form sheet, the symbols of the kinds of income of part D row by row, the record of the first
// box of position 7 (the second follows it), the edition its footers name and the amounts it
// prints in whole zloty.

#include "sheets/AmountFormats.h"
#include "sheets/FormSheet.h"

#include <span>

struct Ift1Sheet {
    FormSheet Form;
    std::span<const char* const> IncomeSymbols;
    int Purpose;
    const char* Version;
    const TAmountFormats& Formats;
};

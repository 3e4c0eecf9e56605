#pragma once

// An edition of the VAT-Z notice as its screen, its overprint and its page take it: its form
// sheet, the records of the first boxes of positions 5 (the kind of taxpayer, two boxes) and
// 21 (the reason, four boxes), each box's record following the one before, and the edition
// its foot names.

#include "sheets/FormSheet.h"

struct VatZSheet {
    FormSheet Form;
    int KindOfTaxpayer;
    int Reason;
    int Version;
};

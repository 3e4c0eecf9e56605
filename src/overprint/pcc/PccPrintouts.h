#pragma once

// The PCC forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout).

#include "overprint/OverprintPage.h"
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"

// The PCC-1 declaration of edition 3 overprinted onto the four pages of its paper form, from
// the current record CurrentPcc1. Each page is one print job titled "PCC-1 - Strona <n>",
// with the margins of the kind and that page. The bases of part F.1 and the base of a
// company contract (65) print in whole zloty, the rates with up to two decimals, every other
// amount in zloty and grosze, each only when the record's print check says so.
extern const Printout<TPcc1> Pcc1Printout;
// "%.0n" of the amount: thousands grouped, no decimals.
QString FormatWholeAmountPcc1(Currency amount);

// The PCC-2 declaration of edition 1 overprinted onto its one-page paper form, from the
// current record CurrentPCC2: one print job titled "PCC-2 - Strona 1", with the margins of
// the kind and page 1. The three amounts always print, in zloty and grosze.
extern const Printout<TPCC2> Pcc2Printout;

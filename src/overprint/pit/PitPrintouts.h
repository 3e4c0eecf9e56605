#pragma once

// The PIT forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout). The PIT-5 editions laid out as edition 15 are
// overprinted from their sheets (Pit5Overprint).

#include "overprint/OverprintPage.h"
#include "overprint/pit/Pit5Pages15.h"
#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "records/pit/TPit8A.h"

// The PIT-11/8B information overprinted onto the two pages of its paper form, from the
// current record CurrentPit11, whatever edition is stored: page 1 the payer and the
// taxpayer, page 2 the amounts, the PIT-R boxes and the person signing. Each page is one
// print job titled "PIT-11/8B - Strona <n>", with the margins of "P11" and that page; every
// amount prints in zloty and grosze.
extern const Printout<TPit11> Pit11Printout;

// The PIT-13 declaration overprinted onto the two pages of its paper form, from the current
// record CurrentPit13, whatever edition is stored. Each page is one print job titled
// "PIT-13 - Strona <n>", with the margins of "P13" and that page; every amount prints in
// zloty and grosze.
extern const Printout<TPit13> Pit13Printout;

// The PIT-5 declaration of edition 13 and the editions before it overprinted onto the four
// pages of its paper form, from the current record CurrentPit5. Its part K has two rows
// where edition 15 has four, so from position 34 on its numbers and places are its own.
// Each page is one print job titled "PIT-5 - Strona <n>", with the margins of "P5" and that
// page; every amount prints in zloty and grosze, only when the record's print check says so.
extern const Printout<TPit5> Pit5Printout;

// The PIT-8A declaration overprinted onto the two pages of its paper form, from the current
// record CurrentPit8A, whatever edition is stored. Each page is one print job titled
// "PIT-8A - Strona <n>", with the margins of "P8A" and that page. On page 2 the bases of
// the tax rows (the first column, ending at X 144) print in whole zloty, every other amount
// in zloty and grosze.
extern const Printout<TPit8A> Pit8APrintout;
// The positions of page 2 printed in whole zloty: the base of each tax row.
bool Pit8AWholeZloty(int pole);

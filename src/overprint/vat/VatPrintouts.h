#pragma once

// The VAT forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout).

#include "overprint/OverprintPage.h"
#include "overprint/vat/VatNoticeOverprint.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "records/vat/TVatZ_4.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "sheets/vat/FVatRUECaptions.h"
#include "sheets/vat/FVatZ_4Captions.h"

// The VAT-7 declaration of edition 8 (and of any edition below 9) overprinted onto the two
// pages of its paper form, from the current record CurrentVat7. Every amount prints in
// whole zloty, right-aligned on its box's right edge, when the record's print check says so.
extern const Printout<TVat7> Vat7Printout;
// "%.0n" of the amount.
QString FormatWholeAmountVat7(Currency amount);

// The VAT-7 declaration of edition 9 overprinted onto the two pages of its paper form, from
// the current record CurrentVat7_9. Every amount prints in whole zloty, right-aligned on its
// box's right edge, when the record's print check says so.
extern const Printout<TVat7_9> Vat7_9Printout;
// "%.0n" of the amount.
QString FormatWholeAmountVat7_9(Currency amount);

// A VAT-UE/A sheet overprinted onto the two pages of its paper form, from the current
// record CurrentVatUEA: page 1 the header (the main declaration's NIP, name and kind of
// taxpayer, the period and the sheet's number) and rows 1 to 21, page 2 rows 22 to 53 and
// nothing else. The VAT-UE/B sheet prints the same items (FVatUEBDruk.h).
extern const Printout<TVatUEA> VatUEAPrintout;

// The VAT-UE declaration overprinted onto the two pages of its paper form, from the
// current record CurrentVatUE. Page 1 carries the header and part C rows 1 to 10; page 2
// part C rows 11 and 12, part D, the counts of attached sheets and the person signing.
// Amounts print in whole zloty, ending at their box's right edge, when the record's print
// check says so; texts print uncut, in capitals.
extern const Printout<TVatUE> VatUEPrintout;

// A VAT-UE/B sheet overprinted onto the two pages of its paper form, from the current
// record CurrentVatUEB: the items of the VAT-UE/A sheet at the places of VatUEBWsp, under
// its own kind and margins.
extern const Printout<TVatUEA> VatUEBPrintout;

// The notices' printouts, whatever edition is stored: VAT-R of edition 7, VAT-R/UE of
// edition 1, VAT-Z of edition 4.
inline constexpr const Printout<TVatR>& VatRPrintout = VatROverprint<TVatR, CurrentVatR, VatR_7Sheet>;
inline constexpr const Printout<TVatRUE>& VatRUEPrintout =
    VatRUEOverprint<TVatRUE, CurrentVatRUE, VatRUE_1Sheet>;
inline constexpr const Printout<TVatZ_4>& VatZ_4Printout = VatZOverprint<TVatZ_4, CurrentVatZ_4, VatZ_4Sheet>;

#pragma once

// The VAT forms overprinted onto their paper forms, named by their editions: each edition's
// print jobs, page by page, and what each page prints (Printout).

#include "overprint/OverprintPage.h"
#include "overprint/vat/Vat7Overprint.h"
#include "overprint/vat/VatNoticeOverprint.h"
#include "overprint/vat/VatUEOverprint.h"
#include "records/CurrentVat.h"
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "records/vat/TVatZ_4.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "sheets/vat/FVat7Captions.h"
#include "sheets/vat/FVat7_9Captions.h"
#include "sheets/vat/FVatRUECaptions.h"
#include "sheets/vat/FVatUEBCaptions.h"
#include "sheets/vat/FVatUECaptions.h"
#include "sheets/vat/FVatZ_4Captions.h"

// The VAT-7 declaration of edition 8 (and of any edition below 9) and of edition 9.
inline constexpr const Printout<TVat7>& Vat7Printout = Vat7Overprint<TVat7, CurrentVat7, Vat7_8Sheet>;
inline constexpr const Printout<TVat7_9>& Vat7_9Printout = Vat7Overprint<TVat7_9, CurrentVat7_9, Vat7_9Sheet>;

// VAT-UE and its sheets VAT-UE/A and VAT-UE/B, one edition each.
inline constexpr const Printout<TVatUE>& VatUEPrintout = VatUEOverprint<TVatUE, CurrentVatUE, VatUE_1Sheet>;
inline constexpr const Printout<TVatUEA>& VatUEAPrintout =
    VatUESheetOverprint<::Kind::VatUEA, TVatUEA, CurrentVatUEA, VatUEA_1Sheet>;
inline constexpr const Printout<TVatUEA>& VatUEBPrintout =
    VatUESheetOverprint<::Kind::VatUEB, TVatUEA, CurrentVatUEB, VatUEB_1Sheet>;

// The notices' printouts, whatever edition is stored: VAT-R of edition 7, VAT-R/UE of
// edition 1, VAT-Z of edition 4.
inline constexpr const Printout<TVatR>& VatRPrintout = VatROverprint<TVatR, CurrentVatR, VatR_7Sheet>;
inline constexpr const Printout<TVatRUE>& VatRUEPrintout =
    VatRUEOverprint<TVatRUE, CurrentVatRUE, VatRUE_1Sheet>;
inline constexpr const Printout<TVatZ_4>& VatZ_4Printout = VatZOverprint<TVatZ_4, CurrentVatZ_4, VatZ_4Sheet>;

#pragma once

// The captions of the VAT-UE/B form: the VAT-UE/A sheet's, caption for caption.

#include "FVatUEACaptions.h"

inline constexpr auto VatUEBCaptions = VatUEACaptions;
inline constexpr auto VatUEBScreenCaptions = VatUEAScreenCaptions;
inline constexpr const char* VatUEBAmountHead = vat_ue_rows::KwotaTransakcji;
inline constexpr THeadingTable<2> VatUEBHeadings = {{
    {"A.", vatcaption::DaneIdentyfikacyjnePodatnika},
    {"B.", vatcaption::Nabycia},
}};
inline constexpr TAmountFormats VatUEBFormats = VatUEAFormats;

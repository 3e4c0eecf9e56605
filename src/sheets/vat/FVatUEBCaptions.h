#pragma once

// The captions of the VAT-UE/B form: the VAT-UE/A sheet's, caption for caption; its headings
// and texts.

#include "FVatUEACaptions.h"
#include "FVatUEBWsp.h"

inline constexpr auto VatUEBCaptions = VatUEACaptions;
inline constexpr auto VatUEBScreenCaptions = VatUEAScreenCaptions;
// The VAT-UE/A sheet's texts but for the acquisitions' own.
inline constexpr auto VatUEBTexts =
    RewordedTexts(VatUEATexts, {
                                   {"symbol", "VAT-UE/B"},
                                   {"title.2", "NABYCIACH TOWARÓW"},
                                   {"use.whom", "dostawców, wykazanych w części D informacji VAT-UE."},
                                   {"amount", vat_ue_rows::KwotaTransakcji},
                               });
inline constexpr THeadingTable<2> VatUEBHeadings = {{
    {"A.", vatcaption::DaneIdentyfikacyjnePodatnika},
    {"B.", vatcaption::Nabycia},
}};
inline constexpr TAmountFormats VatUEBFormats = VatUEAFormats;
inline constexpr VatUESheet VatUEB_1Sheet{
    .Form = {VatUEBWsp, VatUEBCaptions, VatUEBScreenCaptions, VatUEBHeadings, VatUEBTexts},
    .Boxes = VatUEA_1Boxes,
    .Formats = VatUEBFormats,
    .Version = "1"};

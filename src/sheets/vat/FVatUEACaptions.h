#pragma once

// The captions of the VAT-UE/A form, as printed and as its entry screen words them.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/VatCaptions.h"
#include "sheets/vat/VatUERowCaptions.h"
#include "sheets/vat/VatUESheet.h"

inline constexpr TCaptionTable<10> VatUEAHead = {{
    {1, 0, common::NipPodatnika},
    {2, 0, common::NumerDokumentu},
    {3, 0, common::Status},
    {4, 0, vatcaption::Kwartal},
    {5, 0, common::Rok},
    {6, 0, "Numer załącznika"},
    {7, 0, vatcaption::RodzajPodatnika},
    {7, 1, common::NieOsobaFizyczna},
    {7, 2, common::OsobaFizyczna},
    {8, 0, common::Nazwa},
}};
inline constexpr auto VatUEACaptions = JoinedCaptions(VatUEAHead, vat_ue_rows::Rows<53>(9));

inline constexpr THeadingTable<2> VatUEAHeadings = {{
    {"A.", vatcaption::DaneIdentyfikacyjnePodatnika},
    {"B.", vatcaption::Dostawy},
}};

// The rows' amounts (the third position of each row from 9 on) in whole zloty.
inline constexpr TPoleRun VatUEAZlote[] = {{11, 11 + 4 * 52, 4}};
inline constexpr TAmountFormats VatUEAFormats{VatUEAZlote};

// The texts of the sheet: its screen's first tab, its symbol and title, the note on when it is filed and
// whose data it lists, the head of the amounts' column, and the mark of part B's continuation.
inline constexpr auto VatUEATexts = JoinedTexts(
    vat_ue_rows::Texts, TTextTable<8>{{
                            {"tab.identification", common::DaneIdentyfikacyjne},
                            {"symbol", "VAT-UE/A"},
                            {"title", "INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH"},
                            {"title.2", "DOSTAWACH TOWARÓW"},
                            {"use", "Załącznik składa się, gdy liczba kontrahentów przekracza liczbę "
                                    "wierszy informacji VAT-UE;\nwykazuje się w nim dane "},
                            {"use.whom", "nabywców, wykazanych w części C informacji VAT-UE."},
                            {"amount", vat_ue_rows::KwotaDostaw},
                            {"continued", " CD."},
                        }});

inline constexpr auto VatUEAScreenCaptions =
    RewordedCaptions(JoinedCaptions(VatUEAHead, vat_ue_rows::Rows<53>(9, true)), vatcaption::UEScreenWords);

// Boxes 1 and 2 of the kind of taxpayer (7) at records 221 and 222.
inline constexpr BoxRecords VatUEA_1Boxes[] = {{7, 221}};
inline constexpr VatUESheet VatUEA_1Sheet{
    .Form = {VatUEAWsp, VatUEACaptions, VatUEAScreenCaptions, VatUEAHeadings, VatUEATexts},
    .Boxes = VatUEA_1Boxes,
    .Formats = VatUEAFormats,
    .Version = "1"};

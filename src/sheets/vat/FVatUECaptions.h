#pragma once

// The captions of the VAT-UE form, as printed and as its entry screen words them. Part C's
// twelve rows and part D's nine are numbered from 1 each.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/FVatUEWsp.h"
#include "sheets/vat/VatCaptions.h"
#include "sheets/vat/VatUERowCaptions.h"
#include "sheets/vat/VatUESheet.h"

inline constexpr auto VatUEHead = JoinedCaptions(TCaptionTable<16>{{
                                                     {1, 0, common::NipPodatnika},
                                                     {2, 0, common::NumerDokumentu},
                                                     {3, 0, common::Status},
                                                     {4, 0, vatcaption::Kwartal},
                                                     {5, 0, common::Rok},
                                                     {6, 0, common::UrzadInformacji},
                                                     {7, 0, vatcaption::RodzajPodatnika},
                                                     {7, 1, common::NieOsobaFizyczna},
                                                     {7, 2, common::OsobaFizyczna},
                                                     {8, 0, common::Nazwa},
                                                     {19, 0, "VAT-UE/A"},
                                                     {20, 0, "VAT-UE/B"},
                                                     {21, 0, common::Imie},
                                                     {22, 0, common::Nazwisko},
                                                     {23, 0, vatcaption::Telefon},
                                                     {24, 0, "Data wypełnienia (dzień - miesiąc - rok)"},
                                                 }},
                                                 AddressCaptions(9));
inline constexpr auto VatUECaptions =
    JoinedCaptions(VatUEHead, vat_ue_rows::Rows<12>(25), vat_ue_rows::Rows<9>(73));

// The form's positions 25 to 28, the signature and the office's boxes, whose numbers the
// record gives to the first counterparty row: a table of their own.
inline constexpr TCaptionTable<4> VatUEClosingCaptions = {{
    {25, 0, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika"},
    {26, 0, "Uwagi organu podatkowego"},
    {27, 0, common::IdentyfikatorPrzyjmujacego},
    {28, 0, common::PodpisPrzyjmujacego},
}};

// The screen words its first parts in small letters, the place as of a declaration.
// The rows' amounts (the third position of each row from 25 on) in whole zloty.
inline constexpr TPoleRun VatUEZlote[] = {{27, 27 + 4 * 20, 4}};
inline constexpr TAmountFormats VatUEFormats{VatUEZlote};

// The title of the screen's first tab, the texts under the head, the heads of the amounts'
// columns of parts C and D, and the count of sheets attached, which the screen words with the
// first sheet's symbol.
inline constexpr auto VatUETexts = JoinedTexts(
    vat_ue_rows::Texts,
    TTextTable<11>{{
        {"tab.identification", common::DaneIdentyfikacyjne},
        {"symbol", "VAT-UE"},
        {"title",
         "INFORMACJA PODSUMOWUJĄCA O DOKONANYCH\nWEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH I NABYCIACH TOWARÓW"},
        {"period", "za kwartał i rok:"},
        {"basis", "Podstawa prawna: art. 100 ust. 1 pkt 1 i 2 ustawy z dnia 11 marca 2004 r. o podatku od "
                  "towarów i usług."},
        {"filer",
         "Składający: podatnicy, o których mowa w art. 15 ustawy, zarejestrowani jako podatnicy VAT UE."},
        {"deadline", "Termin składania: do 15. dnia miesiąca następującego po kwartale, w którym powstał "
                     "obowiązek podatkowy."},
        {"place", "Miejsce składania: urząd skarbowy właściwy dla podatnika."},
        {"C.amount", vat_ue_rows::KwotaDostaw},
        {"D.amount", vat_ue_rows::KwotaNabyc},
        {"E.count", "Liczba dołączonych załączników:", "Liczba załączników VAT-UE/A"},
    }},
    VatStatementText, VatAddressNote);

inline constexpr THeadingTable<9> VatUEHeadings = {{
    {"A.", "MIEJSCE SKŁADANIA INFORMACJI", "Miejsce i cel składania deklaracji"},
    {"B.", "DANE PODATNIKA", "Dane podatnika"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES SIEDZIBY* / ADRES ZAMIESZKANIA**"},
    {"C.", vatcaption::Dostawy},
    {"D.", vatcaption::Nabycia},
    {"E.", "INFORMACJA O ZAŁĄCZNIKACH"},
    {"F.", vatcaption::OswiadczeniePodatnika},
    {"G.", "ADNOTACJE ORGANU PODATKOWEGO"},
}};

inline constexpr auto VatUEScreenCaptions =
    RewordedCaptions(RewordedCaptions(JoinedCaptions(VatUEHead, vat_ue_rows::Rows<12>(25, true),
                                                     vat_ue_rows::Rows<9>(73, true)),
                                      vatcaption::UEScreenWords),
                     {{24, 0, "Data wypełnienia"}});

// Boxes 1 and 2 of the kind of taxpayer (7) at records 109 and 110.
inline constexpr BoxRecords VatUE_1Boxes[] = {{7, 109}};
inline constexpr VatUESheet VatUE_1Sheet{
    .Form = {VatUEWsp, VatUECaptions, VatUEScreenCaptions, VatUEHeadings, VatUETexts, VatUEClosingCaptions},
    .Boxes = VatUE_1Boxes,
    .Formats = VatUEFormats,
    .Version = "1"};

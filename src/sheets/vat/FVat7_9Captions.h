#pragma once

// The captions of the VAT-7 form, edition 9, as printed and as its entry screen words them.
// The rows of part C are captioned at their first position by the row's words, with the
// row's own number; a tax box of a row is numbered only.

#include "sheets/vat/FVat7_9Wsp.h"
#include "sheets/vat/Vat7HeadCaptions.h"
#include "sheets/vat/Vat7Sheet.h"

inline constexpr auto Vat7_9Captions = JoinedCaptions(
    Vat7HeadCaptions,
    TCaptionTable<22>{{
        {20, 0, "1. Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolnione od podatku"},
        {21, 0, "2. Dostawa towarów oraz świadczenie usług poza terytorium kraju"},
        {22, 0, "3. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 0%"},
        {23, 0, "3a. w tym dostawa towarów, o której mowa w art. 129 ustawy"},
        {24, 0, "4. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 3%"},
        {26, 0, "5. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 7%"},
        {28, 0, "6. Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowane stawką 22%"},
        {30, 0, "7. Wewnątrzwspólnotowa dostawa towarów"},
        {31, 0, "8. Eksport towarów"},
        {32, 0, "9. Wewnątrzwspólnotowe nabycie towarów"},
        {34, 0, "10. Import usług"},
        {36, 0, "11. Dostawa towarów, dla której podatnikiem jest nabywca"},
        {38, 0, "12. Podatek należny od towarów objętych spisem z natury, o którym mowa w art. 14 ustawy"},
        {39, 0, "13. Podatek od wewnątrzwspólnotowego nabycia środków transportu"},
        {40, 0,
         "Suma kwot z poz. 20, 21, 22, 24, 26, 28, 30, 31, 32, 34 i 36 oraz suma kwot z poz. 25, 27, 29, 33, "
         "35, "
         "37 i 38 pomniejszona o kwotę z poz. 39"},
        {57, 0, "w terminie 60 dni"},
        {58, 0, "w terminie 180 dni"},
        {59, 0, Vat7DoPrzeniesienia},
        {60, 1, "art. 119 ustawy"},
        {61, 1, "art. 120 ust. 4 lub 5 ustawy"},
        {62, 1, "art. 122 ustawy"},
        {63, 1, "art. 136 ustawy"},
    }},
    NumberedOnly({25, 27, 29, 33, 35, 37, 41, 60, 61, 62, 63}), ShiftedCaptions(Vat7InputTax, 42),
    ShiftedCaptions(Vat7Closing, 64));

inline constexpr auto Vat7_9ScreenCaptions = RewordedCaptions(
    RewordedCaptions(Vat7_9Captions, Vat7ScreenWords), {
                                                           {40, 0, "Razem"},
                                                           {60, 1, "art.119 ustawy"},
                                                           {61, 1, "art.120 ust.4 lub 5 ustawy"},
                                                           {62, 1, "art.122 ustawy"},
                                                           {63, 1, "art.136 ustawy"},
                                                           {70, 0, Vat7ScreenDate},
                                                       });

// Edition 9's screen heads the net values shorter; its page totals part C, and its part F
// says what its squares mark.
inline constexpr auto Vat7_9Texts = JoinedTexts(
    RewordedTexts(Vat7CommonTexts, {{"D.2.net", "Wartość netto w zł", "Wartość w zł"}}),
    TTextTable<3>{{
        {"C.total", "Razem"},
        {"E.of", "w tym:"},
        {"F.note", "Zaznaczyć właściwe kwadraty, jeżeli w okresie rozliczeniowym podatnik dokonał "
                   "czynności, o których mowa w:"},
    }});

// Boxes 1 and 2 of position 7 at records 71 and 72, of 8 at 73, of 64 at 75 and of 65 at 77.
// The rows of part C end higher, to leave the totals under them their full 17 mm above the
// footer; their values then begin about 2 mm above the form's entry. The footer of page 1
// stands under the totals, where it stands on page 2.
inline constexpr BoxRecords Vat7_9Boxes[] = {{7, 71}, {8, 73}, {64, 75}, {65, 77}};
inline constexpr Vat7SalesRow Vat7_9Sales[] = {
    {20, 0}, {21, 0}, {22, 0},  {23, 0},  {24, 25}, {26, 27}, {28, 29},
    {30, 0}, {31, 0}, {32, 33}, {34, 35}, {36, 37}, {0, 38},  {0, 39},
};
inline constexpr Vat7Square Vat7_9Squares[] = {{60, 0}, {61, 0}, {62, 0}, {63, 0}};
inline constexpr Vat7Sheet Vat7_9Sheet{
    .Form = {Vat7_9Wsp, Vat7_9Captions, Vat7_9ScreenCaptions, Vat7_9Headings, Vat7_9Texts},
    .Boxes = Vat7_9Boxes,
    .Version = "9",
    .Design = Vat7Design::Pages2006,
    .Title = "",
    .Basis = {0, 36, 190, 8.5},
    .BasisChars = 150,
    .Sales = Vat7_9Sales,
    .SalesBelow = 2.5,
    .TotalBase = 40,
    .TotalTax = 41,
    .FooterTop = 277.5,
    .Input = 42,
    .Paired = 57,
    .Squares = Vat7_9Squares,
    .Requests = 64,
    .NamesCaption = 7};

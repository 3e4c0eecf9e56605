#pragma once

// The captions of the VAT-7 form, edition 8, as printed and as its entry screen words them.
// The rows of part C are captioned at their first position by the row's words, with the
// row's own number; a tax box of a row is numbered only.

#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/Vat7HeadCaptions.h"
#include "sheets/vat/Vat7Sheet.h"

inline constexpr auto Vat7Captions = JoinedCaptions(
    Vat7HeadCaptions,
    TCaptionTable<23>{{
        {20, 0, "1. Dostawa towarów i świadczenie usług na terytorium kraju, zwolnione od podatku"},
        {21, 0, "2. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 0%"},
        {22, 0, "3. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 3%"},
        {24, 0, "4. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 7%"},
        {26, 0, "5. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 22%"},
        {28, 0, "6. Wewnątrzwspólnotowa dostawa towarów"},
        {29, 0, "7. Eksport towarów"},
        {30, 0, "8. Wewnątrzwspólnotowe nabycie towarów"},
        {32, 0, "9. Import usług"},
        {34, 0, "10. Dostawa towarów, dla której podatnikiem jest nabywca"},
        {36, 0, "11. Podatek należny od towarów objętych spisem z natury"},
        {37, 0, "12. Podatek od wewnątrzwspólnotowego nabycia nowych środków transportu"},
        {38, 0,
         "Razem podatek należny: suma kwot z poz. 23, 25, 27, 31, 33, 35 i 36 pomniejszona o kwotę z poz. "
         "37"},
        {54, 0, "w tym w terminie 180 dni"},
        {55, 0, Vat7DoPrzeniesienia},
        {56, 0, "Podatnik wykonywał w okresie rozliczeniowym czynności określone w:"},
        {56, 1, "1. art. 86 ust. 8 pkt 1 ustawy"},
        {56, 2, "2. art. 119 ustawy"},
        {56, 3, "3. art. 120 ust. 4 ustawy"},
        {56, 4, "4. art. 122 ustawy"},
        {56, 5, "5. art. 136 ustawy"},
        {57, 0, "Kwota podatku naliczonego nie podlegająca odliczeniu przy nabyciu paliw silnikowych"},
        {58, 0, "Kwota podatku zapłaconego przy nabyciu pojazdów samochodowych"},
    }},
    NumberedOnly({23, 25, 27, 31, 33, 35}), ShiftedCaptions(Vat7InputTax, 39),
    ShiftedCaptions(Vat7Closing, 59));

// The screen words its first parts in small letters and parts C to E shorter, and heads part
// C's rows of tax alone as a part of its own.
inline constexpr auto Vat7Headings =
    JoinedHeadings(ScreenWorded(Vat7_9Headings,
                                {
                                    {"A.", "Miejsce i cel składania deklaracji"},
                                    {"B.", "Dane podatnika"},
                                    {"C.", "ROZLICZENIE PODATKU NALEŻNEGO"},
                                    {"D.3.", "PODATEK NALICZONY - DO ODLICZENIA"},
                                    {"E.", "OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU"},
                                }),
                   THeadingTable<1>{{{"C.3.", "ROZLICZENIE PODATKU NALEŻNEGO"}}});

// The screen heads the amount columns without their unit, notes the address otherwise and
// titles its first tab.
inline constexpr auto Vat7Texts =
    JoinedTexts(RewordedTexts(Vat7CommonTexts,
                              {
                                  {"C.base", "Podstawa opodatkowania w zł", "Podstawa opodatkowania"},
                                  {"C.tax", "Podatek należny w zł", "Podatek należny"},
                                  {"D.2.net", "Wartość netto w zł", "Wartość netto"},
                                  {"D.2.tax", "Podatek naliczony w zł", "Podatek naliczony"},
                              }),
                VatAddressNote, TTextTable<1>{{{"tab.identification", common::DaneIdentyfikacyjne}}});

inline constexpr auto Vat7ScreenCaptions = RewordedCaptions(RewordedCaptions(Vat7Captions, Vat7ScreenWords),
                                                            {
                                                                {1, 0, "NIP"},
                                                                {38, 0, "Razem podatek należny"},
                                                                {56, 1, "1. art.86 ust.8 pkt 1 ustawy"},
                                                                {56, 2, "2. art.119 ustawy"},
                                                                {56, 3, "3. art.120 ust.4 ustawy"},
                                                                {56, 4, "4. art.122 ustawy"},
                                                                {56, 5, "5. art.136 ustawy"},
                                                                {65, 0, Vat7ScreenDate},
                                                            });

// Boxes 1 and 2 of position 7 at records 66 and 67, of 8 at 68, the five of 56 at 70 to 74,
// those of 59 and 60 at 75 and 77. The page keeps the design's title "VAT-R".
inline constexpr BoxRecords Vat7_8Boxes[] = {{7, 66}, {8, 68}, {56, 70}, {59, 75}, {60, 77}};
inline constexpr Vat7SalesRow Vat7_8Sales[] = {
    {20, 0},  {21, 0},  {22, 23}, {24, 25},     {26, 27}, {28, 0}, {29, 0}, {0, 0},
    {30, 31}, {32, 33}, {34, 35}, {0, 0, true}, {0, 36},  {0, 37}, {0, 38},
};
inline constexpr Vat7Square Vat7_8Squares[] = {{56, 1}, {56, 2}, {56, 3}, {56, 4}, {56, 5}};
inline constexpr Vat7Sheet Vat7_8Sheet{
    .Form = {Vat7Wsp, Vat7Captions, Vat7ScreenCaptions, Vat7Headings, Vat7Texts},
    .Boxes = Vat7_8Boxes,
    .Version = "8",
    .Design = Vat7Design::Dialog2005,
    .Title = "VAT-R",
    .Basis = {110, 23.5, 80, 11},
    .BasisChars = 58,
    .Sales = Vat7_8Sales,
    .SalesBelow = 4.5,
    .TotalBase = 0,
    .TotalTax = 0,
    .FooterTop = 280.5,
    .Input = 39,
    .Paired = 0,
    .Squares = Vat7_8Squares,
    .Requests = 59,
    .NamesCaption = 6};

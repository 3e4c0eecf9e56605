#pragma once

// The captions of the PIT-5L form, edition 3, as its entry screen and its report pages both
// show them: the header and the address, the rows of the advance and its limitation, the
// four businesses of part H, the attachments and the frames of the signature and the office.

#include "PitCaptions.h"
#include "sheets/AmountFormats.h"

inline constexpr auto Pit5L_3Captions = JoinedCaptions(
    pitcaption::Head, pitcaption::Taxpayer, pitcaption::Pit5LRows,
    TCaptionTable<3>{{
        {27, 0, "Podstawa obliczenia podatku (po zaokrągleniu do pełnego złotego)"},
        {32, 0, pitcaption::ZaliczkaZlotego},
        {82, 0, "Podpis podatnika"},
    }},
    ShiftedCaptions(pitcaption::NumberedBusiness, 43), ShiftedCaptions(pitcaption::NumberedBusiness, 52),
    ShiftedCaptions(pitcaption::NumberedBusiness, 61), ShiftedCaptions(pitcaption::NumberedBusiness, 70),
    OfficeCaptions(83));
static_assert(CaptionsOrdered(Pit5L_3Captions));

// The screen's wordings, shared by the screen of edition 2.
inline constexpr TSheetCaption Pit5LOnScreen[] = {
    {8, 0, "Data urodzenia"},
    {24, 0, "Składki na ubezpieczenie społeczne odliczone od dochodu"},
    {25, 0, "Dochód po odliczeniu strat i składek (poz.21 - poz.23 - poz.24)"},
    {26, 0, "Kwoty zwiększające podstawę obliczenia podatku / zmniejszające stratę"},
    {27, 0, "Podstawa obliczenia podatku (po zaokrągleniu do pełnego złotego)"},
    {28, 0, "Podatek od podstawy z poz.27 według stawki 19%"},
    {29, 0, "Składka na ubezpieczenie zdrowotne odliczona od początku roku"},
    {42, 0, "Kwota odsetek od wydatków na nabycie środków trwałych"},
};
inline constexpr TCaptionTable<Pit5L_3Captions.size()> Pit5L_3ScreenCaptions =
    RewordedCaptions(Pit5L_3Captions, Pit5LOnScreen);

// The headings of the parts, the same on every edition's pages; the screens of editions 3
// and 2 join G and G.1 under one heading and name the law G.4 rests on.
inline constexpr auto Pit5L_3Headings = JoinedHeadings(
    pitcaption::TaxpayerHeadings,
    THeadingTable<13>{{
        {"D.", "ODLICZENIE STRAT I SKŁADEK NA UBEZPIECZENIE SPOŁECZNE"},
        {"E.", "DOCHÓD PO ODLICZENIACH"},
        {"F.", "USTALENIE PODSTAWY OBLICZENIA PODATKU"},
        {"G.", "OBLICZENIE NALEŻNEGO PODATKU", "OBLICZENIE NALEŻNEGO PODATKU - G.1. PODATEK"},
        {"G.1.", "OBLICZENIE PODATKU"},
        {"G.2.", "ODLICZENIA OD PODATKU"},
        {"G.3.", "OBLICZENE NALEŻNEJ ZALICZKI"},
        {"G.4.", "OGRANICZENIE POBORU ZALICZEK",
         "OGRANICZENIE POBORU ZALICZEK - NA PODSTAWIE ART.22 §2A USTAWY Z DNIA 29.08.1997 R. -"},
        {"G.5.", "OBLICZENIE ZOBOWIĄZANIA PRZYPADAJĄCEGO DO ZAPŁATY"},
        {"H.", "POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"},
        {"I.", "INFORMACJA O ZAŁĄCZNIKACH"},
        {"J.", "OŚWIADCZENIE I PODPIS PODATNIKA"},
        {"K.", "ADNOTACJE URZĘDU SKARBOWEGO"},
    }});

// The amounts in whole zloty: the base 27, the advances 31 to 33, the limitation and the
// amounts to pay 36 to 42; every other amount with its grosze.
inline constexpr TPoleRun Pit5L_3Zlote[] = {{27, 27}, {31, 33}, {36, 42}};
inline constexpr TAmountFormats Pit5L_3Formats{Pit5L_3Zlote};

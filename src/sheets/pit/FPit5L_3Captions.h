#pragma once

// The captions of the PIT-5L form, edition 3, as its entry screen and its report pages both
// show them: the header and the address, the rows of the advance and its limitation, the
// four businesses of part H, the attachments and the frames of the signature and the office.

#include "FPit5L_3Wsp.h"
#include "Pit5LSheet.h"
#include "PitCaptions.h"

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
        {"G.3.", "OBLICZENIE NALEŻNEJ ZALICZKI"},
        {"G.4.", "OGRANICZENIE POBORU ZALICZEK",
         "OGRANICZENIE POBORU ZALICZEK - NA PODSTAWIE ART.22 §2A USTAWY Z DNIA 29.08.1997 R. -"},
        {"G.5.", "OBLICZENIE ZOBOWIĄZANIA PRZYPADAJĄCEGO DO ZAPŁATY"},
        {"H.", "POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"},
        {"I.", "INFORMACJA O ZAŁĄCZNIKACH"},
        {"J.", "OŚWIADCZENIE I PODPIS PODATNIKA"},
        {"K.", "ADNOTACJE URZĘDU SKARBOWEGO"},
    }});

// The words of the pages beside their positions: the head (its title on two lines), the
// legal basis (the screen shows it in short), the heads of part C's columns, the notes of
// parts G.4 and H and the statement above the signature; and the screen's words for the
// contributions to social and health insurance, on the rows of those taken over and paid.
inline constexpr auto Pit5L_3Texts = JoinedTexts(
    TTextTable<5>{{
        {"symbol", "PIT-5L"},
        {"title", "DEKLARACJA NA ZALICZKĘ MIESIĘCZNĄ\nNA PODATEK DOCHODOWY WEDŁUG STAWKI 19%"},
        {"basis",
         "Podstawa prawna: Art. 44 ust. 1, 3 i 6 oraz art. 45b ustawy z dnia 26 lipca 1991 r. o podatku "
         "dochodowym od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej "
         "\"ustawą\".\n"
         "Składający: Podatnicy uzyskujący dochody z pozarolniczej działalności gospodarczej, opodatkowane "
         "według "
         "stawki 19%, o której mowa w art. 30c ustawy.\n"
         "Termin składania: Do 20 dnia każdego miesiąca za miesiąc poprzedni.\n"
         "Miejsce składania: Urząd skarbowy według miejsca zamieszkania podatnika.",
         "Podstawa prawna: art. 44 ust. 1, 3 i 6 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
         "fizycznych. Składający: podatnik osiągający dochody z pozarolniczej działalności gospodarczej, "
         "opodatkowane według stawki 19%."},
        {"cumulative", pitcaption::Narastajaco},
        {"C.sources", "Źródło przychodów"},
    }},
    pitcaption::IncomeColumns,
    TTextTable<4>{{
        {"G.4.note", "Na podstawie art. 22 § 2a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa"},
        {"statement", pitcaption::Oswiadczenie},
        {"social", "Składki na ubezpieczenie społeczne"},
        {"health", pitcaption::SkladkaZdrowotna},
    }});

// The amounts in whole zloty: the base 27, the advances 31 to 33, the limitation and the
// amounts to pay 36 to 42; every other amount with its grosze.
inline constexpr TPoleRun Pit5L_3Zlote[] = {{27, 27}, {31, 33}, {36, 42}};
inline constexpr TAmountFormats Pit5L_3Formats{Pit5L_3Zlote};

inline constexpr Pit5LSheet Pit5L_3Sheet{
    {Pit5L_3Wsp, Pit5L_3Captions, Pit5L_3ScreenCaptions, Pit5L_3Headings, Pit5L_3Texts},
    Pit5L_3Formats,
    nullptr,
    "3"};

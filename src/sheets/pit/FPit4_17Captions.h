#pragma once

// The captions of the PIT-4 form, edition 17: edition 16's with the document number worded as
// this edition words it.

#include "FPit4_16Captions.h"
#include "sheets/pit/FPit4_17Wsp.h"

inline constexpr TCaptionTable<Pit4_16Captions.size()> Pit4_17Captions =
    RewordedCaptions(Pit4_16Captions, {{2, 0, common::NrDokumentu}});

inline constexpr TCaptionTable<Pit4_17Captions.size()> Pit4_17ScreenCaptions =
    RewordedCaptions(Pit4_17Captions, Pit4OnScreen);

// The amounts in whole zloty: the counts and the advances of part C (the first and third of
// each row's three positions), their total 43, and 44, 45, 49, 50 and 52; the payments and
// 46 to 48, 51 and 53 with their grosze.
inline constexpr TPoleRun Pit4_17Zlote[] = {{19, 42, 3}, {21, 42, 3}, {43, 45}, {49, 50}, {52, 52}};
inline constexpr TAmountFormats Pit4_17Formats{Pit4_17Zlote};

// Edition 17 explains the exempt income and the rounding in other words.
inline constexpr auto Pit4_17Texts = RewordedTexts(
    Pit4_16Texts, {{"notes",
                    "1) Deklarację składa płatnik podatku dochodowego od osób fizycznych, który pobrał "
                    "zaliczki na podatek w "
                    "danym miesiącu.\n"
                    "2) W kolumnie \"Suma wypłat\" nie wykazuje się przychodów zwolnionych od podatku.\n"
                    "3) Kwoty z poz. 21 do 45, 49, 50 i 52 zaokrągla się do pełnych złotych.",
                    "1) Kwoty z poz. 21 do 45, 49, 50 i 52 zaokrągla się do pełnych złotych.\n"
                    "2) W kolumnie \"Suma wypłat\" nie wykazuje się przychodów zwolnionych od podatku."}});

// Edition 17's sheet: its pages explain the form under part F.
inline constexpr Pit4Sheet Pit4_17Sheet{
    .Form = {Pit4_17Wsp, Pit4_17Captions, Pit4_17ScreenCaptions, Pit4Headings, Pit4_17Texts},
    .Formats = Pit4_17Formats,
    .Overprinted = nullptr,
    .Version = "17",
    .PeriodLabel = false,
    .Notes = true,
    .Footer2Top = 270.9,
    .NameLines = true};

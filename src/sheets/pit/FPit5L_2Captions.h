#pragma once

// The captions of the PIT-5L form, edition 2: edition 3's, the document number, the base
// (rounded to whole zloty) and the month's advance (rounded to tens of grosze) worded as this
// edition words them. Its screen is edition 3's, which words the social contributions in the
// plural.

#include "FPit5L_3Captions.h"

inline constexpr TCaptionTable<Pit5L_3Captions.size()> Pit5L_2Captions =
    RewordedCaptions(Pit5L_3Captions, {{2, 0, common::NumerDokumentu},
                                       {27, 0, pitcaption::PodstawaZlote},
                                       {32, 0, pitcaption::ZaliczkaGrosze}});

inline constexpr TCaptionTable<Pit5L_2Captions.size()> Pit5L_2ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Pit5L_2Captions, Pit5LOnScreen),
                     {{24, 0, "Składki na ubezpieczenia społeczne odliczone od dochodu"}});

inline constexpr auto Pit5L_2Texts = RewordedTexts(Pit5L_3Texts, {{"social", pitcaption::SkladkiSpoleczne}});

// The overprint writes the base 27 in whole zloty and every other amount with its grosze; the
// pages write every amount with its grosze.
inline constexpr TPoleRun Pit5L_2Zlote[] = {{27, 27}};
inline constexpr TAmountFormats Pit5L_2Formats{Pit5L_2Zlote};

inline constexpr Pit5LSheet Pit5L_2Sheet{
    {Pit5L_2Wsp, Pit5L_2Captions, Pit5L_2ScreenCaptions, Pit5L_3Headings, Pit5L_2Texts},
    WithGrosze,
    &Pit5L_2Formats,
    "2"};

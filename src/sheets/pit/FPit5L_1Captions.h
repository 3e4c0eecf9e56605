#pragma once

// The captions of the PIT-5L form, edition 1, as its entry screen and its report pages both
// show them. The screen names the NIP and REGON of the businesses in short and words several
// rows of the tax in its own way; those keep their own words.

#include "PitCaptions.h"

// With the address at positions 9 to 18.
inline constexpr auto Pit5L_1Captions = JoinedCaptions(TCaptionTable<47>{{
                                                           {6, 0, pitcaption::Nazwisko},
                                                           {7, 0, pitcaption::PierwszeImie},
                                                           {23, 0, pitcaption::StratyLatUbieglych},
                                                           {27, 0, pitcaption::PodstawaZlote},
                                                           {30, 0, pitcaption::PodatekPoOdliczeniach},
                                                           {31, 0, pitcaption::ZaliczkiPoprzednie},
                                                           {32, 0, pitcaption::ZaliczkaGrosze},
                                                           {33, 0, pitcaption::ZaliczkiOdPoczatku},
                                                           {34, 0, pitcaption::NumeryDecyzji},
                                                           {35, 0, pitcaption::DatyDecyzji},
                                                           {36, 0, pitcaption::KwotaZDecyzji},
                                                           {37, 0, pitcaption::ZrealizowanaWczesniej},
                                                           {38, 0, pitcaption::DoZrealizowania},
                                                           {39, 0, pitcaption::ZaliczkaPoOgraniczeniu},
                                                           {40, 0, pitcaption::Remanentowy},
                                                           {41, 0, pitcaption::KwotaDoZaplaty},
                                                           {45, 0, pitcaption::NazwaPelna},
                                                           {46, 0, pitcaption::MiejsceDzialalnosci},
                                                           {47, 0, pitcaption::Udzial},
                                                           {48, 0, pitcaption::Przychod},
                                                           {49, 0, pitcaption::Koszty},
                                                           {50, 0, pitcaption::Dochod},
                                                           {51, 0, pitcaption::Strata},
                                                           {54, 0, pitcaption::NazwaPelna},
                                                           {55, 0, pitcaption::MiejsceDzialalnosci},
                                                           {56, 0, pitcaption::Udzial},
                                                           {57, 0, pitcaption::Przychod},
                                                           {58, 0, pitcaption::Koszty},
                                                           {59, 0, pitcaption::Dochod},
                                                           {60, 0, pitcaption::Strata},
                                                           {63, 0, pitcaption::NazwaPelna},
                                                           {64, 0, pitcaption::MiejsceDzialalnosci},
                                                           {65, 0, pitcaption::Udzial},
                                                           {66, 0, pitcaption::Przychod},
                                                           {67, 0, pitcaption::Koszty},
                                                           {68, 0, pitcaption::Dochod},
                                                           {69, 0, pitcaption::Strata},
                                                           {72, 0, pitcaption::NazwaPelna},
                                                           {73, 0, pitcaption::MiejsceDzialalnosci},
                                                           {74, 0, pitcaption::Udzial},
                                                           {75, 0, pitcaption::Przychod},
                                                           {76, 0, pitcaption::Koszty},
                                                           {77, 0, pitcaption::Dochod},
                                                           {78, 0, pitcaption::Strata},
                                                           {79, 0, pitcaption::Pit5A},
                                                           {80, 0, pitcaption::Pit5X},
                                                           {81, 0, pitcaption::Remanent},
                                                       }},
                                                       AddressCaptions(9));
static_assert(CaptionsOrdered(Pit5L_1Captions));

#pragma once

// The captions of the NIP-2/A form, edition 3, that its entry screen and its report pages
// show alike: the parent unit's names and the four separate units. The units' seat
// addresses and the declarant's closing section take theirs from the edition-3 family's
// captions.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/Nip3EdCaptions.h"

inline constexpr auto Nip2AOwnCaptions = std::to_array<TSheetCaption>({
    {2, 0, common::NazwaPelna},
    {3, 0, "Nazwa skrócona"},
    {5, 1, "1. utworzenie (rejestracja)"},
    {5, 2, "2. zmiana danych"},
    {5, 3, "3. likwidacja (wyrejestrowanie)"},
    {6, 0, common::NazwaPelna},
    {7, 0, "Nazwa skrócona"},
    {22, 1, "1. utworzenie (rejestracja)"},
    {22, 2, "2. zmiana danych"},
    {22, 3, "3. likwidacja (wyrejestrowanie)"},
    {23, 0, common::NazwaPelna},
    {24, 0, "Nazwa skrócona"},
    {39, 1, "1. utworzenie (rejestracja)"},
    {39, 2, "2. zmiana danych"},
    {39, 3, "3. likwidacja (wyrejestrowanie)"},
    {41, 0, "Nazwa skrócona"},
    {56, 1, "1. utworzenie (rejestracja)"},
    {56, 2, "2. zmiana danych"},
    {56, 3, "3. likwidacja (wyrejestrowanie)"},
    {58, 0, "Nazwa skrócona"},
});
inline constexpr auto Nip2ACaptions = JoinedCaptions(
    Nip2AOwnCaptions, nip3edcaptions::SignOff(73, nip3edcaptions::FillingDate,
                                              "Podpis i pieczątka osoby reprezentujacej składającego"));
static_assert(CaptionsOrdered(Nip2ACaptions));

// The date of filling as the entry screen words it.
inline constexpr auto Nip2AScreenCaptions =
    RewordedCaptions(Nip2ACaptions, {{75, 0, "Data wypełnienia formularza"}});

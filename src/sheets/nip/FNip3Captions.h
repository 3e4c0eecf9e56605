#pragma once

// The captions of the NIP-3 form, edition 3, that its entry screen and its report pages show
// alike. The NIP and the identification data (1, 8 to 20), the purpose section (4 to 7), the
// addresses and the bank account take theirs from the edition-3 family's captions.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/Nip3EdCaptions.h"

// The positions after the identification data.
inline constexpr TCaptionTable<18> Nip3LaterCaptions = {{
    {21, 0, "Numery zmienionych poz."},
    {23, 0, "Numery zmienionych poz."},
    {25, 0, "Kraj"},
    {26, 1, "1. podatkowy"},
    {26, 2, "2. ubezpieczeniowy"},
    {27, 0, "Numer"},
    {28, 0, "Kraj"},
    {29, 1, "1. podatkowy"},
    {29, 2, "2. ubezpieczeniowy"},
    {30, 0, "Numer"},
    {44, 1, nip3edcaptions::CorrespondenceBelow},
    {61, 0, "Rezygnacja"},
    {62, 0, "NIP-3"},
    {64, 0, common::Imie},
    {65, 0, common::Nazwisko},
    {68, 0, common::Nip},
    {69, 0, "Nazwa pełna lub imię i nazwisko podmiotu"},
    {71, 0, common::IdentyfikatorPrzyjmujacego},
}};

inline constexpr TCaptionTable<32> Nip3Captions = JoinedCaptions(nip3edcaptions::Person, Nip3LaterCaptions);
static_assert(CaptionsOrdered(Nip3Captions));

#pragma once

// The captions of the NIP-1/A form, edition 3, that its entry screen and its report pages
// show alike: the declarant and the four registrations. The declarant's closing section
// takes its own from the edition-3 family's captions.

#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"

namespace nip1a {

// A registration from its reason: the reason with its boxes, the register and the names.
inline constexpr auto Registration =
    JoinedCaptions(TCaptionTable<7>{{
                       {0, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
                       {0, 1, "1. zgłoszenie rejestracji"},
                       {0, 2, common::AktualizacjaDanych},
                       {0, 3, "3. wyrejestrowanie"},
                       {3, 0, "Data rejestracji (dzień - miesiąc - rok)"},
                       {5, 0, common::NazwaPelna},
                       {6, 0, "Nazwa skrócona"},
                   }},
                   ShiftedCaptions(nipcaption::Register, 1));

} // namespace nip1a

inline constexpr auto Nip1ACaptions =
    JoinedCaptions(TCaptionTable<5>{{
                       {1, 0, "Numer Identyfikacji Podatkowej 1)"},
                       {2, 0, common::Nazwisko},
                       {3, 0, common::PierwszeImie},
                       {4, 0, "Data urodzenia (dzień - miesiac - rok)"},
                       {5, 0, "Numer ewidencyjny PESEL"},
                   }},
                   ShiftedCaptions(nip1a::Registration, 6), ShiftedCaptions(nip1a::Registration, 13),
                   ShiftedCaptions(nip1a::Registration, 20), ShiftedCaptions(nip1a::Registration, 27),
                   nip3edcaptions::SignOff(34, "Data wypełnienia informacji (dzień - miesiąc - rok)"));
static_assert(CaptionsOrdered(Nip1ACaptions));

// The captions as the entry screen words them where it shortens the form's.
inline constexpr auto Nip1AScreenCaptions =
    RewordedCaptions(Nip1ACaptions, {
                                        {1, 0, "NIP"},
                                        {4, 0, "Data urodzenia"},
                                        {9, 0, "Data rejestracji"},
                                        {16, 0, "Data rejestracji"},
                                        {23, 0, "Data rejestracji"},
                                        {30, 0, "Data rejestracji"},
                                        {36, 0, "Data wypełnienia informacji"},
                                    });

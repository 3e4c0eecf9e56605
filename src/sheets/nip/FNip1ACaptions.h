#pragma once

// The captions of the NIP-1/A form, edition 3, that its entry screen and its report pages
// show alike: the declarant and the four registrations. The declarant's closing section
// takes its own from the edition-3 family's captions.

#include "sheets/nip/NipCaptions.h"

namespace nip1a {

// A registration from its reason: the reason with its boxes, the register and the names.
inline constexpr auto Registration =
    JoinedCaptions(TCaptionTable<6>{{
                       {0, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
                       {0, 1, "1. zgłoszenie rejestracji"},
                       {0, 2, common::AktualizacjaDanych},
                       {0, 3, "3. wyrejestrowanie"},
                       {5, 0, common::NazwaPelna},
                       {6, 0, "Nazwa skrócona"},
                   }},
                   ShiftedCaptions(nipcaption::Register, 1));

} // namespace nip1a

inline constexpr TCaptionTable<39> Nip1ACaptions =
    JoinedCaptions(TCaptionTable<3>{{
                       {2, 0, common::Nazwisko},
                       {3, 0, common::PierwszeImie},
                       {5, 0, "Numer ewidencyjny PESEL"},
                   }},
                   ShiftedCaptions(nip1a::Registration, 6), ShiftedCaptions(nip1a::Registration, 13),
                   ShiftedCaptions(nip1a::Registration, 20), ShiftedCaptions(nip1a::Registration, 27));
static_assert(CaptionsOrdered(Nip1ACaptions));

#pragma once

// The captions of the NIP-2/A form, edition 4, that its entry screen and its report pages
// print alike: the positions' own (box 0) and their boxes'.

#include "sheets/nip/Nip4Captions.h"

namespace nip2a_4 {

// The unit of section B whose reason is position k: the reason and its boxes, the short
// name and the NIP, and the address of its seat from k + 5.
constexpr TCaptionTable<16> UnitCaptions(int k) {
    const auto at = [k](int offset) { return static_cast<std::int16_t>(k + offset); };
    return JoinedCaptions(std::to_array<TSheetCaption>({
                              {at(0), 0, "Powód zgłoszenia jednostki (zaznaczyć właściwy kwadrat):"},
                              {at(0), 1, "1. utworzenie (rejestracja)"},
                              {at(0), 2, "2. zmiana danych"},
                              {at(0), 3, "3. likwidacja (wyrejestrowanie)"},
                              {at(2), 0, "Nazwa skrócona"},
                              {at(3), 0, "NIP 1)"},
                          }),
                          AddressCaptions(k + 5));
}

} // namespace nip2a_4

// The full name of units 1, 2 and 4 is captioned alike; unit 3's report page words it
// otherwise.
inline constexpr auto Nip2A_4Captions = JoinedCaptions(std::to_array<TSheetCaption>({
                                                           {2, 0, common::NazwaPelna},
                                                           {3, 0, "Nazwa skrócona"},
                                                           {6, 0, common::NazwaPelna},
                                                           {21, 0, common::NazwaPelna},
                                                           {51, 0, common::NazwaPelna},
                                                       }),
                                                       nip2a_4::UnitCaptions(5), nip2a_4::UnitCaptions(20),
                                                       nip2a_4::UnitCaptions(35), nip2a_4::UnitCaptions(50));
static_assert(CaptionsOrdered(Nip2A_4Captions));

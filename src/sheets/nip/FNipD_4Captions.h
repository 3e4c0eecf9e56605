#pragma once

// The captions of the NIP-D form, edition 4, that its entry screen and its report pages
// print alike: the company's names and, for each of the three partners, the reason, the
// form of participation and the kind with their boxes, the NIP and the address.

#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"

namespace nipd_4 {

// The partner whose reason is position p, its address from p + 7.
constexpr TCaptionTable<25> PartnerCaptions(int p) {
    const auto at = [p](int offset) { return static_cast<std::int16_t>(p + offset); };
    return JoinedCaptions(ShiftedCaptions(nipcaption::Partner, p),
                          std::to_array<TSheetCaption>({
                              {at(0), 0, "Powód złożenia informacji (zaznaczyć właściwy kwadrat):"},
                              {at(3), 3, "3. spółka tworząca grupę"},
                              {at(5), 0, "NIP"},
                          }),
                          AddressCaptions(p + 7));
}

} // namespace nipd_4

inline constexpr auto NipD_4Captions =
    JoinedCaptions(std::to_array<TSheetCaption>({
                       {2, 0, common::NazwaPelna},
                       {3, 0, "Nazwa skrócona"},
                   }),
                   nipd_4::PartnerCaptions(5), nipd_4::PartnerCaptions(22), nipd_4::PartnerCaptions(39));
static_assert(CaptionsOrdered(NipD_4Captions));

#pragma once

// The captions of the NIP-D form, edition 3, that its entry screen and its report pages
// show alike: the company's names and each partner's reason, form of participation and
// kind. The partners' addresses and the signer's names take theirs from the edition-3
// family's captions.

#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"

namespace nipd {

// The partner whose reason is position p; this edition's third kind is a member of a group.
constexpr TCaptionTable<13> PartnerCaptions(int p) {
    return ShiftedCaptions(JoinedCaptions(nipcaption::Partner, {{3, 3, "3. spółka wchodząca w skład grupy"}}),
                           p);
}

} // namespace nipd

inline constexpr auto NipDCaptions = JoinedCaptions(TCaptionTable<2>{{
                                                        {2, 0, common::NazwaPelna},
                                                        {3, 0, "Nazwa skrócona"},
                                                    }},
                                                    nipd::PartnerCaptions(5), nipd::PartnerCaptions(24),
                                                    nipd::PartnerCaptions(43), nip3edcaptions::SignOff(62));
static_assert(CaptionsOrdered(NipDCaptions));

// The date of filling as the entry screen words it.
inline constexpr auto NipDScreenCaptions =
    RewordedCaptions(NipDCaptions, {{64, 0, "Data wypełnienia formularza"}});

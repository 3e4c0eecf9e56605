#pragma once

// The captions of the PIT-4 form, edition 16: edition 15's, and those of the header, the
// kind and name of the payer and the office's frames, which the older screen of edition 15
// shows otherwise or not at all.

#include "FPit4_15Captions.h"

inline constexpr auto Pit4_16Captions =
    JoinedCaptions(Pit4_15Captions, {
                                        {2, 0, pitcaption::NumerDokumentu},
                                        {3, 0, pitcaption::Status},
                                        {4, 0, pitcaption::Miesiac},
                                        {5, 0, pitcaption::Rok},
                                        {7, 0, pitcaption::RodzajPlatnika},
                                        {8, 0, pitcaption::NazwaPlatnika},
                                        {58, 0, pitcaption::UwagiUrzedu},
                                        {59, 0, pitcaption::IdentyfikatorPrzyjmujacego},
                                        {60, 0, pitcaption::PodpisPrzyjmujacego},
                                    });
static_assert(CaptionsOrdered(Pit4_16Captions));

#pragma once

// The captions of the PIT-4 form, edition 16: edition 15's, and those of the header, the
// kind and name of the payer and the office's frames, which the older screen of edition 15
// shows otherwise or not at all.

#include "FPit4_15Captions.h"

inline constexpr auto Pit4_16Captions = JoinedCaptions(Pit4_15Captions,
                                                       TCaptionTable<6>{{
                                                           {2, 0, common::NumerDokumentu},
                                                           {3, 0, common::Status},
                                                           {4, 0, common::Miesiac},
                                                           {5, 0, common::Rok},
                                                           {7, 0, pitcaption::RodzajPlatnika},
                                                           {8, 0, common::Nazwa},
                                                       }},
                                                       OfficeCaptions(58));
static_assert(CaptionsOrdered(Pit4_16Captions));

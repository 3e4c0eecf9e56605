#pragma once

// The captions of the VAT-7 form, edition 9.

#include "sheets/vat/Vat7HeadCaptions.h"

inline constexpr auto Vat7_9Captions = Vat7EditionCaptions(JoinedCaptions(TCaptionTable<2>{{
                                                                              {57, 0, "w terminie 60 dni"},
                                                                              {58, 0, "w terminie 180 dni"},
                                                                          }},
                                                                          ShiftedCaptions(Vat7Closing, 64)));
static_assert(CaptionsOrdered(Vat7_9Captions));

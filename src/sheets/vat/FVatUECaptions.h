#pragma once

// The captions of the VAT-UE form.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr auto VatUECaptions = JoinedCaptions(TCaptionTable<7>{{
                                                         {6, 0, common::UrzadInformacji},
                                                         {7, 1, common::NieOsobaFizyczna},
                                                         {7, 2, common::OsobaFizyczna},
                                                         {8, 0, common::Nazwa},
                                                         {21, 0, common::Imie},
                                                         {22, 0, common::Nazwisko},
                                                         {23, 0, vatcaption::Telefon},
                                                     }},
                                                     AddressCaptions(9));
static_assert(CaptionsOrdered(VatUECaptions));

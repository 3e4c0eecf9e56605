#pragma once

// The captions of the VAT-UE form.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr auto VatUECaptions =
    JoinedCaptions(TCaptionTable<7>{{
                       {6, 0, "Urząd skarbowy, do którego adresowana jest informacja"},
                       {7, 1, vatcaption::NieOsobaFizyczna},
                       {7, 2, vatcaption::OsobaFizyczna},
                       {8, 0, vatcaption::Nazwa},
                       {21, 0, vatcaption::Imie},
                       {22, 0, vatcaption::Nazwisko},
                       {23, 0, vatcaption::Telefon},
                   }},
                   AddressCaptions(9));
static_assert(CaptionsOrdered(VatUECaptions));

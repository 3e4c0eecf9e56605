#pragma once

// The captions of the VAT-UE/A form.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr TCaptionTable<3> VatUEACaptions = {{
    {7, 1, common::NieOsobaFizyczna},
    {7, 2, common::OsobaFizyczna},
    {8, 0, common::Nazwa},
}};
static_assert(CaptionsOrdered(VatUEACaptions));

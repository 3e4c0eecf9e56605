#pragma once

// Captions the PCC forms print in the same words on both forms, under different position
// numbers; each form's caption table names them.

#include "sheets/SheetCaptions.h"

namespace pcccaption {

// An address in Poland from its voivodeship at position `first`: the parts of every form's
// address but the country, which the PCC forms do not ask.
constexpr TCaptionTable<9> DomesticAddressCaptions(int first) {
    TCaptionTable<9> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {static_cast<std::int16_t>(first + static_cast<int>(i)), 0, AddressParts[i + 1]};
    return table;
}

// A statement from its first position: the first name and surname of who makes it and the
// date of filling (see ShiftedCaptions).
inline constexpr TCaptionTable<3> Statement = {{
    {0, 0, common::Imie},
    {1, 0, common::Nazwisko},
    {2, 0, "Data wypełnienia"},
}};

} // namespace pcccaption

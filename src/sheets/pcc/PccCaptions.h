#pragma once

// Captions the PCC forms print in the same words on both forms, under different position
// numbers; each form's caption table names them. The frames of the office both forms print
// without a position are texts both forms' tables take in.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"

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

// The office's frames: its remarks, the identifier and the signature of who received the form.
inline constexpr TTextTable<3> Office = {{
    {"office.remarks", common::UwagiUrzedu},
    {"office.id", common::IdentyfikatorPrzyjmujacego},
    {"office.signature", common::PodpisPrzyjmujacego},
}};

} // namespace pcccaption

#pragma once

// What the caption tables of the edition-4 NIP forms share: the ten parts of an address,
// which every form prints alike wherever it asks for one, the filer's lines at the head of
// the attachments, and the joining of a table from
// its pieces into the order of positions and boxes.

#include "sheets/SheetCaptions.h"

#include <algorithm>

namespace nip4 {

// The parts of the address whose country is position `first`: country, voivodeship,
// district, commune, street, house and flat number, town, post code and post office.
constexpr TCaptionTable<10> AddressCaptions(int first) {
    constexpr const char* parts[] = {"Kraj",    "Województwo", "Powiat",      "Gmina",        "Ulica",
                                     "Nr domu", "Nr lokalu",   "Miejscowość", "Kod pocztowy", "Poczta"};
    TCaptionTable<10> table;
    for (int i = 0; i < 10; ++i)
        table[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(first + i), 0, parts[i]};
    return table;
}

// The name lines and the REGON or PESEL (positions 2 and 3) of the filer of a NIP-B or NIP-C.
constexpr TCaptionTable<2> FilerCaptions() {
    return {{
        {2, 0, "Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **"},
        {3, 0, "Numer identyfikacyjny REGON * / Numer ewidencyjny PESEL **"},
    }};
}

// The records of all `pieces` in ascending order of (k, box); a record given twice stays
// twice, for `CaptionsOrdered` to refuse.
template <std::size_t... N> constexpr TCaptionTable<(N + ...)> Joined(const TCaptionTable<N>&... pieces) {
    TCaptionTable<(N + ...)> table;
    auto at = table.begin();
    ((at = std::copy(pieces.begin(), pieces.end(), at)), ...);
    std::sort(table.begin(), table.end(), [](const TSheetCaption& x, const TSheetCaption& y) {
        return x.K < y.K || (x.K == y.K && x.Box < y.Box);
    });
    return table;
}

} // namespace nip4

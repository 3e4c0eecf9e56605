#pragma once

// What the caption tables of the edition-4 NIP forms share: the ten parts of an address,
// which every form prints alike wherever it asks for one, the filer's lines at the head of
// the attachments, and the joining of a table from
// its pieces into the order of positions and boxes.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/NipPersonCaptions.h"

#include <algorithm>

namespace nip4 {

// A bank account from the bank's country, position `first`: the country, the bank, the
// holder and the account's number.
constexpr TCaptionTable<4> BankAccountCaptions(int first) {
    const auto at = [first](int offset) { return static_cast<std::int16_t>(first + offset); };
    return {{
        {at(0), 0, "Kraj siedziby banku (oddziału)"},
        {at(1), 0, "Pełna nazwa banku (oddziału)"},
        {at(2), 0, "Posiadacz rachunku"},
        {at(3), 0, "Pełny numer rachunku"},
    }};
}

// The NIP, the name lines and the REGON or PESEL (positions 1 to 3) of the filer of a NIP-B
// or NIP-C.
constexpr TCaptionTable<3> FilerCaptions() {
    return {{
        {1, 0, "Numer Identyfikacji Podatkowej 1)"},
        {2, 0, common::Nazwa},
        {3, 0, common::RegonLubPesel},
    }};
}

// The closing of an attachment from position `date`: the date of filling, the two signatures
// and the office's remarks.
constexpr TCaptionTable<4> ClosingCaptions(int date) {
    const auto at = [date](int offset) { return static_cast<std::int16_t>(date + offset); };
    return {{
        {at(0), 0, "Data wypełnienia formularza (dzień - miesiąc - rok)"},
        {at(1), 0, "Podpis"},
        {at(2), 0, "Podpis"},
        {at(3), 0, common::UwagiUrzedu},
    }};
}

// The positions that NIP-1 and NIP-3 share, from the document's number (2) to the personal
// bank account (53 to 57), with the addresses of residence (27) and registration (40).
constexpr TCaptionTable<51> PersonCaptions() {
    return JoinedCaptions(std::to_array<TSheetCaption>({
                              {2, 0, common::NumerDokumentu},
                              {3, 0, common::Status},
                              {4, 0, "Przeznaczenie formularza (zaznaczyć właściwy kwadrat):"},
                              {4, 1, "1. zgłoszenie identyfikacyjne"},
                              {4, 2, "2. zgłoszenie aktualizacyjne"},
                              {5, 0, common::Naczelnik},
                              {6, 1, common::Nie1},
                              {6, 2, common::Tak2},
                              {22, 0, "Kraj"},
                              {23, 0, "Numer"},
                              {24, 0, "Kraj"},
                              {25, 0, "Numer"},
                              {50, 0, common::Telefon},
                              {51, 0, "Faks"},
                              {52, 0, "E-mail"},
                              {57, 0, "Rezygnacja"},
                          }),
                          nipcaption::PersonIdentity, AddressCaptions(27), AddressCaptions(40),
                          BankAccountCaptions(53));
}

} // namespace nip4

#pragma once

// The captions of positions 1 to 19 of the VAT-7 form, alike on every edition: the header,
// the office and the purpose, the kind of taxpayer, the name and the address.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

#include <cstddef>

inline constexpr auto Vat7HeadCaptions = JoinedCaptions(TCaptionTable<11>{{
                                                            {1, 0, common::NipPodatnika},
                                                            {2, 0, common::NrDokumentu},
                                                            {3, 0, common::Status},
                                                            {4, 0, common::Miesiac},
                                                            {5, 0, common::Rok},
                                                            {6, 0, common::Urzad},
                                                            {7, 1, vatcaption::Zlozenie},
                                                            {7, 2, vatcaption::Korekta},
                                                            {8, 1, common::NieOsobaFizyczna},
                                                            {8, 2, common::OsobaFizyczna},
                                                            {9, 0, common::Nazwa},
                                                        }},
                                                        AddressCaptions(10));

// The closing of every edition from the request for a refund (position 0 here): the two
// requests with their yes and no, the names, signature and telephone of who signs, and the
// office's frames (see ShiftedCaptions).
inline constexpr auto Vat7Closing = JoinedCaptions(TCaptionTable<10>{{
                                                       {0, 0, vatcaption::WniosekZwrot},
                                                       {0, 1, common::Tak1},
                                                       {0, 2, common::Nie2},
                                                       {1, 0, vatcaption::WniosekPrzyspieszenie},
                                                       {1, 1, common::Tak1},
                                                       {1, 2, common::Nie2},
                                                       {2, 0, common::Imie},
                                                       {3, 0, common::Nazwisko},
                                                       {4, 0, vatcaption::Podpis},
                                                       {5, 0, vatcaption::Telefon},
                                                   }},
                                                   OfficeCaptions(7));

// An edition's captions: the head's, then the edition's own from position 20 on.
template <std::size_t N> constexpr auto Vat7EditionCaptions(const TCaptionTable<N>& own) {
    constexpr std::size_t head = Vat7HeadCaptions.size();
    TCaptionTable<head + N> table{};
    for (std::size_t i = 0; i < head; ++i)
        table[i] = Vat7HeadCaptions[i];
    for (std::size_t i = 0; i < N; ++i)
        table[head + i] = own[i];
    return table;
}

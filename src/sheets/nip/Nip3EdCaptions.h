#pragma once

// The captions the edition-3 NIP forms print alike wherever the same block stands: the
// document's number and status beside the NIP at the top (positions 2 and 3 of the main
// forms), the twelve parts of an address, the three of a bank account, the names of the
// signer of an attachment and section A of NIP-1 and NIP-3 (the form's purpose, the tax
// office, the change of office and the earlier office). The screens' and the report pages'
// helpers of these blocks both take their captions from here.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/NipPersonCaptions.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace nip3edcaptions {

inline constexpr const char* DocumentNumber = "Numer dokumentu";
inline constexpr const char* Status = "Status";

// The parts of an address, in the order of the form.
inline constexpr std::array<const char*, 12> Address = {
    "Kraj",      "Województwo", "Powiat",       "Gmina",  "Ulica",   "Nr domu",
    "Nr lokalu", "Miejscowość", "Kod pocztowy", "Poczta", "Telefon", "Faks"};

// A bank account: the bank, the number and the holder.
inline constexpr const char* Bank = "Pełna nazwa banku (oddziału)";
inline constexpr const char* AccountNumber = "Pełny numer rachunku";
inline constexpr const char* Holder = "Posiadacz rachunku";

// The signer of an attachment's closing section.
inline constexpr const char* FirstName = "Imię";
inline constexpr const char* Surname = "Nazwisko";

// Section A: the boxes of the purpose (position 4) and of the change of office (position
// 6), the tax office (5) and the earlier office (7).
inline constexpr const char* Identifying = "1. zgłoszenie identyfikacyjne";
inline constexpr const char* Updating = "2. zgłoszenie aktualizacyjne";
inline constexpr const char* No = "1. nie";
inline constexpr const char* Yes = "2. tak";
inline constexpr const char* Office = "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie";
inline constexpr const char* EarlierOffice =
    "Poprzedni naczelnik urzędu skarbowego (należy wypełnić tylko w przypadku zaznaczenia w poz.6 "
    "kwadratu nr 2)";

// The NIP (1) and the identification data (8 to 20) of the person filing, which NIP-1 and
// NIP-3 print alike.
inline constexpr auto Person = JoinedCaptions(
    nipcaption::PersonIdentity, {
                                    {1, 0, "Numer Identyfikacji Podatkowej"},
                                    {18, 0, "Rodzaj dokumentu stwierdzającego tożsamość"},
                                    {20, 0, "Obywatelstwo (podać wszystkie posiadane obywatelstwa)"},
                                });

} // namespace nip3edcaptions

#pragma once

// The captions the edition-3 NIP forms print alike wherever the same block stands: the
// twelve parts of an address, the three of a bank account and section A of NIP-1 and NIP-3
// (the form's purpose and the earlier office; the tax office and the change of office are
// worded as the common words of SheetCaptions.h). The screens' and the report pages'
// helpers of these blocks both take their captions from here.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipPersonCaptions.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace nip3edcaptions {

// The parts of an address, in the order of the form: the ten of every form's address, the
// telephone and the fax.
inline constexpr std::array<const char*, 12> Address = {
    address::Kraj,        address::Wojewodztwo, address::Powiat,   address::Gmina,
    address::Ulica,       address::NrDomu,      address::NrLokalu, address::Miejscowosc,
    address::KodPocztowy, address::Poczta,      common::Telefon,   "Faks"};

// The twelve parts of an address from position `first`.
constexpr TCaptionTable<12> AddressCaptions(int first) {
    TCaptionTable<12> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {static_cast<std::int16_t>(first + static_cast<int>(i)), 0, Address[i]};
    return table;
}

// A bank account: the bank, the number and the holder.
inline constexpr const char* Bank = "Pełna nazwa banku (oddziału)";
inline constexpr const char* AccountNumber = "Pełny numer rachunku";
inline constexpr const char* Holder = "Posiadacz rachunku";

// A bank account whose bank is position `bank`: the bank, the number, the holder and the
// closing of the account.
constexpr TCaptionTable<4> AccountCaptions(int bank) {
    const auto at = [bank](int offset) { return static_cast<std::int16_t>(bank + offset); };
    return {
        {{at(0), 0, Bank}, {at(1), 0, AccountNumber}, {at(2), 0, Holder}, {at(3), 0, "Likwidacja rachunku"}}};
}

// Section A of NIP-B and NIP-C: the filer's NIP, kind, names and REGON or PESEL, and the
// screen's words for them.
inline constexpr auto FilerHead =
    JoinedCaptions(nipcaption::FilerKind, {
                                              {1, 0, "Numer Identyfikacji Podatkowej 1)"},
                                              {3, 0, common::Nazwa},
                                              {4, 0, common::RegonLubPesel},
                                          });
inline constexpr auto FilerHeadOnScreen = std::to_array<TSheetCaption>({
    {1, 0, "NIP"},
    {3, 0, "Nazwa pełna* / Nazwisko, pierwsze imię, data urodzenia**"},
    {4, 0, "Numer identyfikacyjny REGON* / Numer ewidencyjny PESEL**"},
});

// Section A: the boxes of the purpose (position 4) and the earlier office (7).
inline constexpr const char* Identifying = "1. zgłoszenie identyfikacyjne";
inline constexpr const char* Updating = "2. zgłoszenie aktualizacyjne";
inline constexpr const char* EarlierOffice =
    "Poprzedni naczelnik urzędu skarbowego (należy wypełnić tylko w przypadku zaznaczenia w poz.6 "
    "kwadratu nr 2)";

// The NIP (1) and the identification data (8 to 20) of the person filing, which NIP-1 and
// NIP-3 print alike.
inline constexpr auto Person = JoinedCaptions(
    nipcaption::PersonIdentity, {
                                    {1, 0, common::Nip},
                                    {18, 0, "Rodzaj dokumentu stwierdzającego tożsamość"},
                                    {20, 0, "Obywatelstwo (podać wszystkie posiadane obywatelstwa)"},
                                });

// The words of the signature's box and of the date of filling where a form has no others.
inline constexpr const char* SignatureWords =
    "Podpis składającego / osoby reprezentującej składającego (niepotrzebne skreślić)";
inline constexpr const char* FillingDate = "Data wypełnienia zgłoszenia (dzień - miesiąc - rok)";

// What closes an attachment from the signer's first name (position imie): the first name
// and surname, the date of filling, the signature and the office's notes.
constexpr TCaptionTable<5> SignOff(int imie, const char* date = FillingDate,
                                   const char* signature = SignatureWords) {
    const auto at = [imie](int offset) { return static_cast<std::int16_t>(imie + offset); };
    return {{
        {at(0), 0, common::Imie},
        {at(1), 0, common::Nazwisko},
        {at(2), 0, date},
        {at(3), 0, signature},
        {at(4), 0, common::UwagiUrzedu},
    }};
}

// The box of an address to which correspondence is sent, the address following it.
inline constexpr const char* CorrespondenceBelow =
    "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres.";

} // namespace nip3edcaptions

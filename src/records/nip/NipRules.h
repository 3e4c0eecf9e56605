#pragma once

// Rule lists that several NIP forms of edition 4 share word for word: the purpose and the
// tax office (positions 4 to 7), an identification number obtained abroad (a country and
// a number), a bank account block (country, bank, holder, number) and a representative
// (first name, surname, NIP).

#include "NipFindings.h"

#include <array>

namespace nip {

// Positions 4 to 7: the purpose of the form, the tax office, and the previous tax office
// of an update that moves the case.
template <class R> constexpr auto OfficeRules() {
    using V = RulesOf<R>;
    return std::array{
        V::NoBox(4, "Przeznaczenie formularza nie podane"),
        V::Empty(5, "Naczelnik urzędu skarbowego nie podany"),
        V::If(6, "Poz. 6 należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego",
              [](const R& r) { return Box(r, 4, 1) && AnyBox(r, 6); }),
        V::If(7, "Poz.7 należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2",
              [](const R& r) { return !Box(r, 6, 2) && !Text(r, 7).trimmed().isEmpty(); }),
        V::If(7, "Naczelnik urzędu skarbowego w poz. 5 i 7 jest taki sam",
              [](const R& r) { return !Text(r, 5).isEmpty() && Text(r, 7) == Text(r, 5); }),
    };
}

// A number obtained abroad: country at `Kraj`, number after it; checked when either is given.
template <class R, int Kraj> constexpr auto ForeignNumberRules() {
    using V = RulesOf<R>;
    constexpr auto given = [](const R& r) { return AnyText(r, Kraj, Kraj + 1, false); };
    return std::array{
        V::Empty(Kraj, "Nazwa kraju nie podana").Only(given),
        V::Polska(Kraj, "Należy podać inny kraj").Only(given),
        V::Empty(Kraj + 1, "Numer nie podany").Only(given),
    };
}

// A bank account block, verified with the offset of its country position: the bank, the
// holder and the number given, the number valid (wherever the bank is, or only for a bank
// in Poland when `inPoland`).
template <class R> constexpr auto AccountRules(bool inPoland) {
    using V = RulesOf<R>;
    return std::array{
        V::Empty(1, "Nazwa banku nie podana"),
        V::Empty(2, "Posiadacz rachunku nie podany"),
        V::Empty(3, "Numer rachunku nie podany"),
        inPoland ? V::AccountHere(3, "Nieprawidłowy numer rachunku")
                 : V::Account(3, "Nieprawidłowy numer rachunku"),
    };
}

// A representative, verified with the offset of the first name: first name, surname (next
// position) and the NIP at `nip` positions after the first name.
template <class R, int Nip> constexpr auto RepresentativeRules() {
    using V = RulesOf<R>;
    return std::array{
        V::Empty(0, "Imię nie podane"),
        V::Empty(1, "Nazwisko nie podane"),
        V::NipEmpty(Nip, "NIP nie podany"),
        V::NipInvalid(Nip, "Nieprawidłowy NIP"),
    };
}

} // namespace nip

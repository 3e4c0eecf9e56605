#pragma once

// Rule lists that several NIP forms share word for word. Edition 4: the purpose and the
// tax office (positions 4 to 7), an identification number obtained abroad (a country and
// a number), a bank account block (country, bank, holder, number) and a representative
// (first name, surname, NIP). Edition 3: a number abroad with its purpose, an account
// block (bank, number, holder) and a register.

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

// Edition 3: a number obtained abroad with the purpose of the number (two boxes after the
// country), checked when the country or the number is given or a purpose ticked.
template <class R, int Kraj> constexpr auto ForeignPurposeRules() {
    using V = RulesOf<R>;
    constexpr auto given = [](const R& r) {
        return !Text(r, Kraj).isEmpty() || !Text(r, Kraj + 2).isEmpty() || AnyBox(r, Kraj + 1);
    };
    return std::array{
        V::Empty(Kraj, "kraj nie podany").Only(given),
        V::Polska(Kraj, "należy podać inny kraj").Only(given),
        V::NoBox(Kraj + 1, "cel nie podany").Only(given),
        V::Empty(Kraj + 2, "numer nie podany").Only(given),
    };
}

// Edition 3: an account block (bank, number, holder), verified with the offset of the
// bank's position; a number that fails its check adds the bad-account line when `Checked`.
template <class R, bool Checked> constexpr auto AccountRules3() {
    using V = RulesOf<R>;
    constexpr auto bank = V::Empty(0, "nazwa banku nie podana");
    constexpr auto number = V::Empty(1, "numer rachunku nie podany");
    constexpr auto holder = V::Empty(2, "posiadacz rachunku nie podany");
    if constexpr (Checked)
        return std::array{bank, number, V::Account(1, "").AsAccountLine(), holder};
    else
        return std::array{bank, number, holder};
}

// Edition 3: a register (authority, name, date, number), verified with the offset of the
// authority's position.
template <class R> constexpr auto RegisterRules3() {
    using V = RulesOf<R>;
    return std::array{
        V::Empty(0, "nazwa organu nie podana"), V::Empty(1, "nazwa rejestru nie podana"),
        V::NoDate(2, "data rejestracji nie podana"),
        V::NipEmpty(3, "numer w rejestrze nie podany"), // blanks of an empty masked edit too
    };
}

} // namespace nip

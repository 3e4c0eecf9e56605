#pragma once

// What the edition-4 forms of a person (NIP-1 and NIP-3) share, position for position:
// the identification part (1 to 25), the residence and registered addresses (27 to 48),
// the personal bank account (53 to 57), the columns of the taxpayer register they are
// prefilled from, and the checks of positions 1 to 25, 27 to 48 and 54 to 56.
// Position 26 (the date of residence) is each form's own.

#include "NipRules.h"

#include <array>

namespace nip {

// Register columns of a person's identity: NIP, surname, first names, parents, birth.
inline constexpr std::array<RegisterCopy, 8> PersonIdentity = {{{"NIP", 1},
                                                                {"NAZWISKO", 9},
                                                                {"IMIE1", 10},
                                                                {"IMIE2", 11},
                                                                {"IMIEOJCA", 12},
                                                                {"IMIEMATKI", 13},
                                                                {"DATAUR", 14},
                                                                {"MIEJSCEUR", 15}}};
// The sex ("K" box 1, "M" box 2) and the PESEL.
inline constexpr std::array<RegisterCopy, 1> PersonSex = {{{"PLEC", 16, "KM"}}};
inline constexpr std::array<RegisterCopy, 1> PersonPesel = {{{"PESEL", 8}}};
// The residence address, positions 27 to 36.
inline constexpr std::array<RegisterCopy, 10> PersonAddress = {{{"KRAJ", 27},
                                                                {"WOJEW", 28},
                                                                {"POWIAT", 29},
                                                                {"GMINA", 30},
                                                                {"ULICA", 31},
                                                                {"POSESJA", 32},
                                                                {"LOKAL", 33},
                                                                {"MIASTO", 34},
                                                                {"KODPOCZT", 35},
                                                                {"POCZTA", 36}}};

inline constexpr std::array<BoxGroup, 3> PersonGroups = {{{4, 2}, {6, 2}, {16, 2}}};

// The number positions both forms have: NIP 1, PESEL 8, the personal account 56.
template <class R> constexpr std::array<NumberCheck<R>, 3> PersonChecks() {
    return {{{1, Number::Nip, &R::P1Status},
             {8, Number::Pesel, &R::P8Status},
             {56, Number::Account, &R::P56Status, 53}}};
}

template <class R> bool PeselGiven(const R& r) {
    return !IsEmptyPesel(Text(r, 8)) && IsValidPesel(Text(r, 8));
}

// Any part of the registered address (40 to 49) given.
template <class R> bool HasRegisteredAddress(const R& r) {
    return AnyText(r, 40, 49);
}

// Anything of the personal bank account given, or its resignation ticked.
template <class R> bool HasPersonalAccount(const R& r) {
    return AnyText(r, 53, 56) || Box(r, 57, 0);
}

// An update with the competent office unchanged needs no date of registration.
template <class R> bool UpdateWithoutMove(const R& r) {
    return Box(r, 4, 2) && Box(r, 6, 1);
}

// Positions 1 to 25.
template <class R> constexpr auto PersonRules() {
    using V = RulesOf<R>;
    return Concat(std::array{V::If(1, "NIP nie podany",
                                   [](const R& r) { return Box(r, 4, 2) && IsEmptyNip(Text(r, 1)); }),
                             V::NipInvalid(1, "Nieprawidłowy NIP")},
                  OfficeRules<R>(),
                  std::array{
                      V::PeselEmpty(8, "PESEL nie podany"),
                      V::PeselInvalid(8, "Nieprawidłowy PESEL"),
                      V::If(8, "Niezgodność PESEL - data urodzenia",
                            [](const R& r) {
                                return PeselGiven(r) && !Date(r, 14).isNull() &&
                                       !PeselMatchesBirthDate(Text(r, 8), Date(r, 14));
                            }),
                      V::If(8, "Niezgodność PESEL - płeć",
                            [](const R& r) {
                                const int sex = PeselGiven(r) ? PeselSex(Text(r, 8)) : 0;
                                return (sex == 1 && Box(r, 16, 2)) || (sex == 2 && Box(r, 16, 1));
                            }),
                      V::Empty(11, "Drugie imię nie podane"),
                      V::Empty(12, "Imię ojca nie podane"),
                      V::Empty(13, "Imię matki nie podane"),
                      V::NoDate(14, "Data urodzenia nie podana"),
                      V::Empty(15, "Miejsce urodzenia nie podane"),
                      V::NoBox(16, "Płeć nie podana"),
                      V::If(17, "Nazwisko rodowe nie podane",
                            [](const R& r) { return Box(r, 16, 1) && Text(r, 17).isEmpty(); }),
                      V::Empty(18, "Rodzaj dokumentu stwierdzającego tożsamość nie podany"),
                      V::Empty(19, "Seria i numer dokumentu stwierdzającego tożsamość nie podany"),
                      V::Empty(20, "Obywatelstwo nie podane"),
                  },
                  ForeignNumberRules<R, 22>(), ForeignNumberRules<R, 24>());
}

// Positions 27 to 48: the residence address, no registered address, the registered one.
template <class R> constexpr auto PersonAddressRules() {
    using V = RulesOf<R>;
    return std::array{
        V::Address(27, AddressNames),
        V::If(37, "Jeżeli zaznaczono kwadrat w poz.37, to poz.40-49 powinny zostać puste",
              [](const R& r) { return Box(r, 37, 0) && HasRegisteredAddress(r); }),
        V::If(39, "Data zameldowania nie podana",
              [](const R& r) { return Box(r, 38, 0) && !UpdateWithoutMove(r) && Date(r, 39).isNull(); }),
        V::Address(40, AddressNames).Only([](const R& r) { return Box(r, 38, 0); }),
    };
}

// The personal account (54 to 56), when any of it is given.
template <class R> constexpr auto PersonAccountRules() {
    constexpr auto block = AccountRules<R>(false);
    std::array<Rule<R>, block.size()> rules{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        rules[i] = block[i].Only(&HasPersonalAccount<R>);
        rules[i].Pole = static_cast<std::int16_t>(rules[i].Pole + 53);
    }
    return rules;
}

} // namespace nip

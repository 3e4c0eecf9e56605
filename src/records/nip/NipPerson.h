#pragma once

// What the forms of a person (NIP-1 and NIP-3) share, position for position: the members
// and fields of positions 1 to 20 (both editions) and 21 to 57 (edition 4), their checks,
// the identification part (1 to 25), the residence and registered addresses (27 to 48),
// the personal bank account (53 to 57), the columns of the taxpayer register they are
// prefilled from, and the checks of positions 1 to 25, 27 to 48 and 54 to 56.
// Position 26 (the date of residence) is each form's own.

#include "NipRules.h"

#include <array>

namespace nip {

// Positions 1 to 20 of every person form, in both editions: NIP, purpose, tax offices,
// PESEL, names, birth, sex, family name, identity document, citizenship.
struct PersonIdentification {
    QString P1;
    bool P4_1 = false, P4_2 = false;
    QString P5;
    bool P6_1 = false, P6_2 = false;
    QString P7, P8, P9, P10;
    QDate P14;
    QString P11, P12, P13, P15;
    bool P16_1 = false, P16_2 = false;
    QString P17, P18, P19, P20;
};

template <class R> constexpr auto IdentificationFields() {
    using N = Fields<R>;
    return Concat(std::array{N::Header("NIP", 1, &R::P1), N::Header("URZAD", 5, &R::P5),
                             N::Header("NAZWISKO", 9, &R::P9), N::Header("IMIE", 10, &R::P10),
                             N::Header("DATAUR", 14, &R::P14)},
                  N::Group(4, {&R::P4_1, &R::P4_2}), N::Group(6, {&R::P6_1, &R::P6_2}),
                  N::Texts(7, {&R::P7, &R::P8}), N::Texts(11, {&R::P11, &R::P12, &R::P13}),
                  N::Texts(15, {&R::P15}), N::Group(16, {&R::P16_1, &R::P16_2}),
                  N::Texts(17, {&R::P17, &R::P18, &R::P19, &R::P20}));
}

// Positions 21 to 57 of the edition-4 person forms: the changed positions, numbers abroad,
// the residence and the registered address, contacts and the personal account.
struct PersonResidence {
    bool P21_8 = false, P21_9 = false, P21_10 = false, P21_11 = false, P21_12 = false, P21_13 = false,
         P21_14 = false, P21_15 = false, P21_17 = false, P21_18 = false, P21_19 = false, P21_20 = false;
    QString P22, P23, P24, P25;
    QDate P26;
    QString P27, P28, P29, P30, P31, P32, P33, P34, P35, P36; // residence address
    bool P37 = false, P38 = false;
    QDate P39;
    QString P40, P41, P42, P43, P44, P45, P46, P47, P48, P49; // registered address
    QString P50, P51, P52;
    QString P53, P54, P55, P56; // personal account
    bool P57 = false;
};

template <class R> constexpr auto ResidenceFields() {
    using N = Fields<R>;
    return Concat(
        N::Boxes(
            21, 8,
            {&R::P21_8, &R::P21_9, &R::P21_10, &R::P21_11, &R::P21_12, &R::P21_13, &R::P21_14, &R::P21_15}),
        N::Boxes(21, 17, {&R::P21_17, &R::P21_18, &R::P21_19, &R::P21_20}),
        N::Texts(22, {&R::P22, &R::P23, &R::P24, &R::P25}), std::array{N::Date(26, &R::P26)},
        N::HeaderAddress(
            27, {&R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32, &R::P33, &R::P34, &R::P35, &R::P36}),
        std::array{N::Check(37, 0, &R::P37), N::Check(38, 0, &R::P38), N::Date(39, &R::P39)},
        N::Texts(40, {&R::P40, &R::P41, &R::P42, &R::P43, &R::P44, &R::P45, &R::P46, &R::P47, &R::P48,
                      &R::P49, &R::P50, &R::P51, &R::P52, &R::P53, &R::P54, &R::P55, &R::P56}),
        std::array{N::Check(57, 0, &R::P57)});
}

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

// Positions 1 to 57 of an edition-4 person form.
template <class R> constexpr auto PersonFields() {
    return Concat(IdentificationFields<R>(), ResidenceFields<R>());
}

// The setters of the three groups of an edition-4 person form.
template <class R> class PersonGroupSetters {
public:
    void SetPrzeznaczenie(int box, bool value) { SetBox(Self(), 4, box, value); }
    void SetZmianaUrzedu(int box, bool value) { SetBox(Self(), 6, box, value); }
    void SetPlec(int box, bool value) { SetBox(Self(), 16, box, value); }

private:
    R& Self() { return static_cast<R&>(*this); }
};

// Edition 3, positions 1 to 7 up to the comparison of the two offices, which each form words
// on its own.
template <class R> constexpr auto IdentificationRules3() {
    using V = RulesOf<R>;
    return std::array{
        V::NipInvalid(1, "nieprawidłowy NIP"),
        V::If(1, "brak NIP dla zgłoszenia aktualizacyjnego",
              [](const R& r) { return r.P4_2 && IsEmptyNip(r.P1); }),
        V::NoBox(4, "nie podano przeznaczenia formularza (Zgłoszenie identyfikacyjne/aktualizacyjne)"),
        V::Empty(5, "brak nazwy naczelnika urzędu skarbowego, do którego adresowane jest zgłoszenie"),
        V::If(6, "należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego",
              [](const R& r) { return r.P4_1 && AnyBox(r, 6); }),
        V::If(7, "należy wypełnić tylko w przypadku zaznaczenia w poz. 6 kwadratu nr 2",
              [](const R& r) { return !r.P7.isEmpty() && !r.P6_2; }),
    };
}

// Edition 3, positions 8 to 20.
template <class R> constexpr auto PersonRules3() {
    using V = RulesOf<R>;
    return std::array{
        V::PeselEmpty(8, "brak numeru PESEL"),
        V::PeselInvalid(8, "nieprawidłowy numer PESEL"),
        V::Empty(11, "drugie imię nie podane"),
        V::Empty(12, "imię ojca nie podane"),
        V::Empty(13, "imię matki nie podane"),
        V::NoDate(14, "data urodzenia nie podana"),
        V::Empty(15, "miejsce urodzenia nie podane"),
        V::NoBox(16, "płeć nie została podana"),
        V::If(16, "niezgodność PESEL - płeć",
              [](const R& r) {
                  const int sex = PeselGiven(r) ? PeselSex(r.P8) : 0;
                  return (r.P16_1 && sex == 2) || (r.P16_2 && sex == 1);
              }),
        V::If(17, "nazwisko rodowe nie podane", [](const R& r) { return r.P16_1 && r.P17.isEmpty(); }),
        V::Empty(18, "rodzaj dokumentu stwierdzającego tożsamość nie podany"),
        V::Empty(19, "seria i numer dokumentu stwierdzającego tożsamość nie podany"),
        V::Empty(20, "obywatelstwo nie podane"),
    };
}

} // namespace nip

#pragma once

// Header fields many records share, built once: the address kept in the header row
// (country to post office), a person's surname, first name and birth date as the register
// gives them, and the person signing the declaration. The members are named after their
// positions ("P9", "P73") unless the block has names of its own.

#include "RecordField.h"
#include "TableParts.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace header_fields {

inline constexpr int NamedPositions = 200;

// "P0" to "P199", each ended by a zero, for member names made from a position number.
inline constexpr auto PositionNameTable = [] {
    std::array<std::array<char, 5>, NamedPositions> names{};
    for (std::size_t n = 0; n < names.size(); ++n) {
        auto& name = names[n];
        std::size_t at = 0;
        name[at++] = 'P';
        if (n >= 100)
            name[at++] = static_cast<char>('0' + n / 100);
        if (n >= 10)
            name[at++] = static_cast<char>('0' + n / 10 % 10);
        name[at] = static_cast<char>('0' + n % 10);
    }
    return names;
}();

// The member name of position n, "P<n>".
constexpr std::string_view PositionName(int n) {
    return std::string_view(PositionNameTable[static_cast<std::size_t>(n)].data());
}

// The header columns of an address in the order of the forms.
inline constexpr std::array<const char*, 10> AddressColumns = {
    "KRAJ", "WOJEW", "POWIAT", "GMINA", "ULICA", "POSESJA", "LOKAL", "MIASTO", "KODPOCZT", "POCZTA"};

// The parts of an address at positions first, first + 1, ...: ten parts from the country,
// or nine from the voivodeship where the form has no country.
template <class R, std::size_t N> using AddressParts = std::array<QString R::*, N>;

template <class R, std::size_t N>
constexpr std::array<FieldEntry<R>, N> Address(int first, const AddressParts<R, N>& parts) {
    static_assert(N == 10 || N == 9);
    std::array<FieldEntry<R>, N> fields{};
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = FieldsOf<R>::Header(AddressColumns[i + 10 - N], parts[i],
                                        PositionName(first + static_cast<int>(i)));
    return fields;
}

// An address kept in the value table of texts, at positions first, first + 1, ...
template <class R, std::size_t N>
constexpr std::array<FieldEntry<R>, N> AddressTexts(int first, const AddressParts<R, N>& parts) {
    std::array<FieldEntry<R>, N> fields{};
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = FieldsOf<R>::Text(first + static_cast<int>(i), parts[i]);
    return fields;
}

// The addresses most forms keep at positions 9 to 18 or 10 to 19, in members named after them.
template <class R>
inline constexpr AddressParts<R, 10> P9ToP18 = {&R::P9,  &R::P10, &R::P11, &R::P12, &R::P13,
                                                &R::P14, &R::P15, &R::P16, &R::P17, &R::P18};
template <class R>
inline constexpr AddressParts<R, 10> P10ToP19 = {&R::P10, &R::P11, &R::P12, &R::P13, &R::P14,
                                                 &R::P15, &R::P16, &R::P17, &R::P18, &R::P19};

struct Same {
    template <class F> constexpr F operator()(F f) const { return f; }
};

// A person's surname, first name and birth date (members Nazwisko, Imie, DataUr), each
// passed through `modify` (what Save, LoadStored and Clear do with them).
template <class R, class Modify = Same> constexpr std::array<FieldEntry<R>, 3> Person(Modify modify = {}) {
    using F = FieldsOf<R>;
    return {modify(F::Header("NAZWISKO", &R::Nazwisko, "Nazwisko")),
            modify(F::Header("IMIE", &R::Imie, "Imie")), modify(F::Header("DATAUR", &R::DataUr, "DataUr"))};
}

// The same with the second names of positions first to first + 2, where the printouts
// read the three by position.
template <class R> constexpr std::array<FieldEntry<R>, 3> PersonAlsoAs(int first) {
    std::array<FieldEntry<R>, 3> fields = Person<R>();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = fields[i].AlsoAs(PositionName(first + static_cast<int>(i)));
    return fields;
}

// The person signing: first name at `imie`, surname at the next position.
template <class R>
constexpr std::array<FieldEntry<R>, 2> SignerNames(int imie, QString R::*imieMember,
                                                   QString R::*nazwiskoMember) {
    using F = FieldsOf<R>;
    return {F::Header("IMIE_DEKL", imieMember, PositionName(imie)),
            F::Header("NAZW_DEKL", nazwiskoMember, PositionName(imie + 1))};
}

// The same and the date of filling at `data`.
template <class R>
constexpr std::array<FieldEntry<R>, 3> Signer(int imie, QString R::*imieMember, QString R::*nazwiskoMember,
                                              int data, QDate R::*dataMember) {
    const auto names = SignerNames(imie, imieMember, nazwiskoMember);
    return {names[0], names[1], FieldsOf<R>::Header("DATA_DEKL", dataMember, PositionName(data))};
}

} // namespace header_fields

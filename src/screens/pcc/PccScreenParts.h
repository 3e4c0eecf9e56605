#pragma once

// What the PCC-1 and PCC-2 screens share: an address on three rows, each part completing
// from its dictionary, the house and flat numbers and the postal code held to 10
// characters; and the first name and surname of a statement.

#include "screens/ScreenDescription.h"

#include <array>
#include <span>
#include <vector>

namespace pcc_screen {

// One part of an address: its words, the dictionary it completes from, whether it is one of
// the short parts, its grid columns.
struct AddressPart {
    const char16_t* Words;
    LookupSource Lookup;
    bool Short;
    int Columns;
};

inline constexpr std::array<AddressPart, 10> Parts = {{
    {u"Kraj", LookupSource::Kraje, false, 3},
    {u"Województwo", LookupSource::Wojew, false, 5},
    {u"Powiat", LookupSource::Powiaty, false, 4},
    {u"Gmina", LookupSource::Gminy, false, 4},
    {u"Ulica", LookupSource::Ulice, false, 4},
    {u"Nr domu", LookupSource::None, true, 2},
    {u"Nr lokalu", LookupSource::None, true, 2},
    {u"Miejscowość", LookupSource::Miasta, false, 5},
    {u"Kod pocztowy", LookupSource::None, true, 3},
    {u"Poczta", LookupSource::Poczty, false, 4},
}};

// The address of positions first.. on three rows of section s; with a country when
// withCountry (ten parts, else nine from the voivodeship), the controls named `names` or
// after their positions. The voivodeship shares the district's row without a country.
template <class R>
void Address(SectionDescription<R>& s, int first, bool withCountry, std::span<QString R::*const> members,
             std::span<const char* const> names = {}) {
    using C = ScreenCells<R>;
    std::vector<CellDescription<R>> row;
    const std::size_t from = withCountry ? 0 : 1;
    for (std::size_t i = from; i < Parts.size(); ++i) {
        const AddressPart& a = Parts[i];
        const std::size_t k = i - from;
        CellDescription<R> c =
            C::Text(first + static_cast<int>(k), QString::fromUtf16(a.Words), members[k]).Span(a.Columns);
        if (!names.empty())
            c = c.Named(QString::fromLatin1(names[k]));
        if (a.Lookup != LookupSource::None)
            c = c.Completes(a.Lookup);
        if (a.Short)
            c = c.MaxLen(10);
        if (!withCountry && i == 1)
            c = c.Span(6);
        if (!withCountry && i == 2)
            c = c.Span(6);
        row.push_back(c);
        // Rows end after the district, the flat number and the post office.
        if (i == 2 || i == 6 || i == 9) {
            s.Row(std::move(row));
            row.clear();
        }
    }
}

// The first name (completing from the first names) and the surname of a statement, and its
// date of filling.
template <class R>
std::vector<CellDescription<R>> Statement(int first, QString R::*imie, QString R::*nazwisko, QDate R::*data) {
    using C = ScreenCells<R>;
    return {C::Text(first, QStringLiteral("Imię"), imie).Completes(LookupSource::Imiona).Span(4),
            C::Text(first + 1, QStringLiteral("Nazwisko"), nazwisko).Span(5),
            C::Date(first + 2, QStringLiteral("Data wypełnienia"), data).Span(3)};
}

} // namespace pcc_screen

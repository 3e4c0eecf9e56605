#pragma once

// What the PCC-1 and PCC-2 screens share: cells captioned from the edition's form sheet, an
// address on three rows, each part completing from its dictionary, the house and flat
// numbers and the postal code held to 10 characters; and the first name and surname of a
// statement.

#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"
#include "sheets/SheetCaptions.h"

#include <array>
#include <span>
#include <vector>

namespace pcc_screen {

// One part of an address: the dictionary it completes from, whether it is one of the short
// parts, its grid columns.
struct AddressPart {
    LookupSource Lookup;
    bool Short;
    int Columns;
};

inline constexpr std::array<AddressPart, 10> Parts = {{
    {LookupSource::Kraje, false, 3},
    {LookupSource::Wojew, false, 5},
    {LookupSource::Powiaty, false, 4},
    {LookupSource::Gminy, false, 4},
    {LookupSource::Ulice, false, 4},
    {LookupSource::None, true, 2},
    {LookupSource::None, true, 2},
    {LookupSource::Miasta, false, 5},
    {LookupSource::None, true, 3},
    {LookupSource::Poczty, false, 4},
}};

// The address of positions first.. on three rows of section s; with a country when
// withCountry (ten parts, else nine from the voivodeship), the controls named `names` or
// after their positions. The voivodeship shares the district's row without a country.
template <class R>
void Address(const SheetCells<R>& cells, SectionDescription<R>& s, int first, bool withCountry,
             std::span<QString R::*const> members, std::span<const char* const> names = {}) {
    std::vector<CellDescription<R>> row;
    const std::size_t from = withCountry ? 0 : 1;
    for (std::size_t i = from; i < Parts.size(); ++i) {
        const AddressPart& a = Parts[i];
        const std::size_t k = i - from;
        CellDescription<R> c = cells.Text(first + static_cast<int>(k), members[k]).Span(a.Columns);
        if (!names.empty())
            c = c.Named(QString::fromLatin1(names[k]));
        if (a.Lookup != LookupSource::None)
            c = c.Completes(a.Lookup);
        if (a.Short)
            c = c.MaxLen(10);
        if (!withCountry && (i == 1 || i == 2))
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
// date of filling, captioned as the form captions them.
template <class R>
std::vector<CellDescription<R>> Statement(const SheetCells<R>& cells, int first, QString R::*imie,
                                          QString R::*nazwisko, QDate R::*data) {
    return {cells.Text(first, imie).Completes(LookupSource::Imiona).Span(4),
            cells.Text(first + 1, nazwisko).Span(5), cells.Date(first + 2, data).Span(3)};
}

} // namespace pcc_screen

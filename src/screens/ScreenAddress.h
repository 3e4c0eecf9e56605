#pragma once

// An address on an entry screen, said once for every form: its ten parts from the country to
// the post office, each named after its role and completing from its dictionary, in the rows
// and columns its form lays them out in. A form gives the layout and how each part's cell is
// made (its position, caption, member and length).

#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"

#include <array>
#include <span>
#include <vector>

namespace screen_address {

// The parts' controls named by role, and the dictionaries the parts complete from.
inline constexpr std::array<const char*, 10> Roles = {"FKraj",     "FWojew",   "FPowiat", "FGmina",
                                                      "FUlica",    "FPosesja", "FLokal",  "FMiasto",
                                                      "FKodPoczt", "FPoczta"};
inline constexpr std::array<LookupSource, 10> Lookups = {
    LookupSource::Kraje, LookupSource::Wojew, LookupSource::Powiaty, LookupSource::Gminy,
    LookupSource::Ulice, LookupSource::None,  LookupSource::None,    LookupSource::Miasta,
    LookupSource::None,  LookupSource::Poczty};

// The house and flat numbers and the post code, the parts some forms hold short.
constexpr bool Short(std::size_t k) {
    return k == 5 || k == 6 || k == 8;
}

// The columns each part takes in a section of twelve (0: the part is not shown) and the parts
// that end the first two rows; the last part ends the third.
struct Layout {
    std::array<int, 10> Columns;
    std::size_t FirstEnd = 2, SecondEnd = 6;
};

// Country, voivodeship, district; commune, street, house and flat numbers; town, post code,
// post office.
inline constexpr Layout ThreeRows{{3, 5, 4, 4, 4, 2, 2, 5, 3, 4}};
// As ThreeRows without the country, the voivodeship and the district sharing the first row.
inline constexpr Layout NoCountry{{0, 6, 6, 4, 4, 2, 2, 5, 3, 4}};
// The rows of ThreeRows in even columns, as the PIT forms lay them out.
inline constexpr Layout EvenRows{{4, 4, 4, 4, 4, 2, 2, 5, 2, 5}};
// The NIP forms of edition 4: country to commune; street, house and flat; town to post office.
inline constexpr Layout NipRows{{3, 3, 3, 3, 6, 3, 3, 5, 2, 5}, 3, 6};
// The NIP forms of edition 4 whose address stands in three rows of three, four and three.
inline constexpr Layout NipBlockRows{{3, 5, 4, 4, 3, 2, 3, 5, 3, 4}};

// The rows of an address in section s laid out as `layout`: cell(i, k) makes the cell of part
// k, the i-th part shown, which then completes from the part's dictionary (street and town
// respecting the letter case typed where `cased`).
template <class R, class Cell>
void Rows(SectionDescription<R>& s, const Layout& layout, Cell cell, bool cased = false) {
    std::vector<CellDescription<R>> row;
    std::size_t i = 0;
    for (std::size_t k = 0; k < Roles.size(); ++k) {
        if (const int columns = layout.Columns[k]; columns > 0) {
            const LookupSource lookup = Lookups[k];
            const bool keepsCase = cased && (lookup == LookupSource::Ulice || lookup == LookupSource::Miasta);
            row.push_back(cell(i++, k).Completes(lookup, keepsCase).Span(columns));
        }
        if (k == layout.FirstEnd || k == layout.SecondEnd || k + 1 == Roles.size()) {
            s.Row(std::move(row));
            row.clear();
        }
    }
}

// The address of positions from `first` on, each part captioned by the sheet and kept in its
// member (members[i] for the i-th part shown), named after its role where byRole (else after
// its position), the short parts held to shortLength characters (0: no limit).
template <class R>
void FromSheet(SectionDescription<R>& s, const SheetCells<R>& sheet, int first,
               std::span<QString R::*const> members, int shortLength = 0, const Layout& layout = ThreeRows,
               bool byRole = true) {
    Rows<R>(s, layout, [&](std::size_t i, std::size_t k) {
        CellDescription<R> c = sheet.Text(first + static_cast<int>(i), members[i]);
        if (byRole)
            c = c.Named(QString::fromLatin1(Roles[k]));
        return Short(k) ? c.MaxLen(shortLength) : c;
    });
}

// The members of an address at positions 9 to 18 or 10 to 19, where most forms keep it.
template <class R>
inline constexpr std::array<QString R::*, 10> Members9 = {&R::P9,  &R::P10, &R::P11, &R::P12, &R::P13,
                                                          &R::P14, &R::P15, &R::P16, &R::P17, &R::P18};
template <class R>
inline constexpr std::array<QString R::*, 10> Members10 = {&R::P10, &R::P11, &R::P12, &R::P13, &R::P14,
                                                           &R::P15, &R::P16, &R::P17, &R::P18, &R::P19};

} // namespace screen_address

#pragma once

// The address on the PIT entry screens: its ten parts from the country at position `first`
// in rows of three, four and three of a twelve-column section, captioned as every form
// captions an address, each part that has a dictionary completing from it. The controls are
// named after their roles (FKraj ... FPoczta) or after their positions; the house and flat
// numbers and the post code take ten characters at most where `shortParts`.

#include "screens/ScreenDescription.h"
#include "sheets/SheetCaptions.h"

#include <array>
#include <vector>

namespace pitscreen {

template <class R>
void AddressRows(SectionDescription<R>& s, int first, const std::array<QString R::*, 10>& members,
                 bool byRole, bool shortParts = true) {
    static const char* const roles[] = {"FKraj",    "FWojew", "FPowiat", "FGmina",    "FUlica",
                                        "FPosesja", "FLokal", "FMiasto", "FKodPoczt", "FPoczta"};
    constexpr LookupSource lookups[] = {LookupSource::Kraje, LookupSource::Wojew,  LookupSource::Powiaty,
                                        LookupSource::Gminy, LookupSource::Ulice,  LookupSource::None,
                                        LookupSource::None,  LookupSource::Miasta, LookupSource::None,
                                        LookupSource::Poczty};
    constexpr int spans[] = {4, 4, 4, 4, 4, 2, 2, 5, 2, 5};
    std::vector<CellDescription<R>> row;
    for (std::size_t i = 0; i < 10; ++i) {
        CellDescription<R> c =
            ScreenCells<R>::Text(first + static_cast<int>(i), QString::fromUtf8(AddressParts[i]), members[i])
                .Span(spans[i]);
        if (byRole)
            c = c.Named(QString::fromLatin1(roles[i]));
        if (lookups[i] != LookupSource::None)
            c = c.Completes(lookups[i]);
        if (shortParts && (i == 5 || i == 6 || i == 8))
            c = c.MaxLen(10);
        row.push_back(c);
        if (i == 2 || i == 6 || i == 9) {
            s.Row(std::move(row));
            row.clear();
        }
    }
}

// The address at positions 9 to 18, as most PIT forms have it.
template <class R> void AddressRows9(SectionDescription<R>& s, bool shortParts = true) {
    AddressRows<R>(s, 9,
                   {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18},
                   true, shortParts);
}

} // namespace pitscreen

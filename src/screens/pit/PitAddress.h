#pragma once

// The address on the PIT entry screens: its ten parts from the country at position `first`
// in rows of three, four and three of a twelve-column section, captioned as every form
// captions an address. The controls are named after their roles (FKraj ... FPoczta) or after
// their positions; the house and flat numbers and the post code take ten characters at most
// where `shortParts`.

#include "screens/ScreenAddress.h"
#include "sheets/SheetCaptions.h"

#include <array>

namespace pitscreen {

template <class R>
void AddressRows(SectionDescription<R>& s, int first, const std::array<QString R::*, 10>& members,
                 bool byRole, bool shortParts = true) {
    screen_address::Rows<R>(s, screen_address::EvenRows, [&](std::size_t, std::size_t k) {
        CellDescription<R> c =
            ScreenCells<R>::Text(first + static_cast<int>(k), QString::fromUtf8(AddressParts[k]), members[k]);
        if (byRole)
            c = c.Named(QString::fromLatin1(screen_address::Roles[k]));
        return shortParts && screen_address::Short(k) ? c.MaxLen(10) : c;
    });
}

// The address at positions 9 to 18, as most PIT forms have it.
template <class R> void AddressRows9(SectionDescription<R>& s, bool shortParts = true) {
    AddressRows<R>(s, 9, screen_address::Members9<R>, true, shortParts);
}

} // namespace pitscreen

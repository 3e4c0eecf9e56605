#pragma once

// The sections NIP-1 and NIP-3 of edition 4 share, position for position: page 1 from
// the purpose of the form (position 4) to the address of residence (36), and page 2 from
// the registered address (37) to the personal bank account (57). Each form lays them on
// its own grid; the header above them and what follows them are the form's own.

#include "Nip4Grid.h"
#include "Nip4Sheet.h"

namespace nip4 {

// A page of the form `form` (NIP-1 or NIP-3, `symbol`): A4 with the margins of both, the band
// 190 mm wide and bandH high, and its footer of page pageNo at footerLeft/footerTop on the band.
constexpr double PersonBandH = 290.25;
PageDescription PersonFormPage(const char* symbol, TFormularz form, int pageNo, double footerLeft,
                               double footerTop, double bandH = PersonBandH);

// Sections A (below its head) and B.1 to B.4; `centredPostCode`: position 35 centred.
void PersonPage1(Sheet& s, const Grid& g, bool centredPostCode);
// Sections B.5 to B.7, from the band's top.
void PersonPage2(Sheet& s, const Grid& g);

// The band's top on the sheet and a row's top and bottom around its entry line.
constexpr double BandTop = MarginTop;
constexpr double RowTop(double y, double h = RowH) {
    return y + Below - h;
}
constexpr double RowBottom(double y) {
    return y + Below;
}

} // namespace nip4

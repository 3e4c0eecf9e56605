#pragma once

// The sections NIP-1 and NIP-3 of edition 4 share, position for position: page 1 from
// the purpose of the form (position 4) to the address of residence (36), and page 2 from
// the registered address (37) to the personal bank account (57). Each form lays them on
// its own grid; the header above them and what follows them are the form's own.

#include "Nip4Grid.h"
#include "Nip4Sheet.h"

namespace nip4 {

// A form of the shared sections: its symbol, its form for the footer, and its grid.
struct PersonForm {
    const char* Symbol;
    TFormularz Form;
    const Grid& G;
};

// A page of the form f: A4 with the margins of both, the band 190 mm wide and bandH high, and
// its footer of page pageNo at footerLeft/footerTop on the band.
constexpr double PersonBandH = 290.25;
PageDescription PersonFormPage(const PersonForm& f, int pageNo, double footerLeft, double footerTop,
                               double bandH = PersonBandH);
// The same with what `draw` writes on it.
template <class Draw>
PageDescription PersonFormPage(const PersonForm& f, int pageNo, double footerLeft, double footerTop,
                               Draw draw, double bandH = PersonBandH) {
    return Drawn(PersonFormPage(f, pageNo, footerLeft, footerTop, bandH), f.G, draw);
}

// Page 1, its footer at footerTop: the form's head for `whom`, the opening notes, then
// sections A and B.1 to B.4; `centredPostCode`: position 35 centred.
PageDescription PersonPage1(const PersonForm& f, double footerTop, const char* whom,
                            const std::array<Basis, 4>& notes, bool centredPostCode);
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

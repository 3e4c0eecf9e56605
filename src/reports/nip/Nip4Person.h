#pragma once

// What the edition-4 NIP pages share. Each page is bound to its form's sheet and laid on the
// paper form's lines (sheet::BoundSheet's Line and the primitives beside it): every entry at
// the point where the paper form's entry begins, the frames and texts the sheet has no point
// for at their places in millimetres on the sheet.
//
// NIP-1 and NIP-3 share their personal sections position for position: page 1 from the
// purpose of the form (position 4) to the address of residence (36), and page 2 from the
// registered address (37) to the personal bank account (57). Each form lays them on its own
// sheet; the header above them and what follows them are the form's own.

#include "reports/BoundSheet.h"
#include "sheets/nip/NipSheet.h"

#include <array>
#include <functional>
#include <vector>

namespace nip4 {

using namespace sheet::lined;
using sheet::Below;
using sheet::BoundSheet;
using sheet::Utf8;
constexpr double RowH = BoundSheet::RowH;

// What a page of the edition's sheet d is bound to, the boxes of its positions' squares from
// the table's records `boxes` on.
constexpr sheet::SheetBinding Bound(const NipSheet& d, std::span<const BoxRecords> boxes = {}) {
    return {d.Form.Points, d.Form.Captions, d.Form.Headings, boxes, 2, d.Form.Texts};
}

// Page pageNo of a form whose pages `pages` draw, page 1 first, each from what they share.
template <class F, class... Page> PageDescription PageNo(int pageNo, const F& f, Page... pages) {
    PageDescription (*const draw[])(const F&) = {pages...};
    return draw[pageNo - 1](f);
}

// What a page writes on its form's sheet.
using Draw = std::function<void(BoundSheet&)>;

// A line of the main forms' opening notes, H high from Top on the sheet: the legal basis, who
// files, when and where, each its label and its words from the sheet.
struct Basis {
    double Top, H;
};

// The head of a main form's first page: the NIP's box beside the office's boxes of the
// document number (from 100 on the sheet) and the status (from statusX), then the form's
// symbol and, `w` wide beside it, the kind of filing and whom the form is for.
void FormHead(BoundSheet& s, double statusX, double w);
// The opening notes under the head, each line's grey label at the sheet's left and its
// words beside it: the legal basis, who files, when and where.
void Notes(BoundSheet& s, const std::array<Basis, 4>& lines);
// The heading of `part` in the two lines the sheet breaks it into, 4.5 high from `top` and from
// `second` on the sheet, in 8 pt as every head of a part's part.
void BrokenHead(BoundSheet& s, const char* part, double top, double second);

// A form whose footer is its own component (NIP-1, NIP-3 and NIP-D): its form and edition for
// the footer, its sheet, its band and the footer's height.
struct PersonForm {
    TFormularz Form;
    const sheet::SheetBinding& Sheet;
    const char* Version;
    double BandW = 190, BandH = 290.25, FooterH = 6.09;

    // Page pageNo: A4 with the margins of both, the band BandW wide and BandH high (or bandH),
    // its footer at footerLeft/footerTop on the band, and what `draw` writes on it.
    PageDescription Page(int pageNo, double footerLeft, double footerTop, const Draw& draw,
                         double bandH = 0) const;
};

// A form whose footer is drawn by labels (NIP-2 and the attachments NIP-2/A, NIP-B and NIP-C):
// its sheet and edition, its count of pages, the line of its footers on the band, and the
// margins and band's width of its first page.
struct LabelledForm {
    const sheet::SheetBinding& Sheet;
    const char* Version;
    int Pages;
    double FooterTop;
    PageMargins FirstMargins = {5, 5, 10, 10};
    double FirstBandW = 189.97;

    // Page pageNo: A4 with the first page's margins and band's width, or after it 5, 5, 10, 10
    // and 189.97, the band 289.98 high, what `draw` writes on it, then its footer from
    // footerLeft on the band in four labels: the form's symbol, its edition, the page and the
    // count of pages.
    PageDescription Page(int pageNo, double footerLeft, const Draw& draw) const;
};

// Page pageNo of the person form `form` on the edition's sheet d, drawn by `pages`: the boxes of
// the personal sections in the order the sheets of NIP-1 and NIP-3 keep them from the record of
// position 4's first box on: 4_1, 4_2, 6_1, 6_2, 16_1, 16_2, 21_8 to 21_15, 21_17 to 21_20.
template <class... Page>
PageDescription PersonPageNo(const NipSheet& d, TFormularz form, int pageNo, Page... pages) {
    const int first = d.BoxesOf(4);
    const std::array<BoxRecords, 5> boxes = {
        {{4, first}, {6, first + 2}, {16, first + 4}, {21, first + 6, 8}, {21, first + 14, 17}}};
    return PageNo(pageNo, PersonForm{form, Bound(d, boxes), d.Version}, pages...);
}

// Position k's squares on the line y, framed from x a row high: its squares at `squares` on
// the sheet, labelled with their box captions, the last label reaching `right`.
void FramedSquares(BoundSheet& s, double y, double x, int k, const std::vector<double>& squares,
                   double right = 0);
// The heading of `part` from `top` on the sheet (HeadNote: a part's, 5 high; SubHeadNote: a
// part's part, headH high) and under it the part's note, the sheet's text "<part>note", down to
// `bottom` in `size` pt.
void HeadNote(BoundSheet& s, const char* part, double top, double bottom, int size = 6);
void SubHeadNote(BoundSheet& s, const char* part, double top, double bottom, int size = 6,
                 double headH = 4.5);

// Page 1, its footer at footerTop: the form's head, the opening notes, then
// sections A and B.1 to B.4; `centredPostCode`: position 35 centred.
PageDescription PersonPage1(const PersonForm& f, double footerTop, const std::array<Basis, 4>& notes,
                            bool centredPostCode);
// Sections B.5 to B.7, from the band's top.
void PersonPage2(BoundSheet& s);

// The band's top on the sheet and a row's top and bottom around its entry line.
constexpr double BandTop = 5;
constexpr double RowTop(double y, double h = RowH) {
    return y + Below - h;
}
constexpr double RowBottom(double y) {
    return y + Below;
}

} // namespace nip4

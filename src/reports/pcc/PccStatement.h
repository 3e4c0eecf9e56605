#pragma once

// What the pages of the PCC forms share: the binding to an edition's sheet, and a statement.

#include "reports/BoundSheet.h"
#include "sheets/pcc/PccSheet.h"

#include <algorithm>
#include <vector>

// A page bound to the sheet's points, printed captions, headings, texts and boxes.
inline sheet::SheetBinding PccBinding(const PccSheet& d) {
    return {.Points = d.Form.Points,
            .Captions = d.Form.Captions,
            .Headings = d.Form.Headings,
            .Boxes = d.Boxes,
            .Texts = d.Form.Texts};
}

// A statement of a PCC form from position `first`: the first name and surname of who makes
// it side by side from top (the surname from split), and below them, from dateTop down to
// end, the date of filling and the signature in two halves of the band.
inline void PccStatement(sheet::BoundSheet& s, int first, double top, double split, double dateTop,
                         double end) {
    using namespace sheet;
    const double half = s.BandW / 2;
    const int date = first + 2;
    s.Text(first, top, 0, split);
    s.Text(first + 1, top, split, s.BandW);
    s.Box(0, dateTop, half, end - dateTop, s.Words(date));
    s.Date(sheet::Field(date), Member(date), s.XOf(date), std::min(s.YOf(date), end - Below), 4.5);
    s.Box(half, dateTop, half, end - dateTop, s.Words(date + 1));
}

#pragma once

// A statement of a PCC form from position `first`: the first name and surname of who makes
// it side by side from top (the surname from split), and below them, from dateTop down to
// end, the date of filling and the signature in two halves of the band.

#include "reports/BoundSheet.h"

#include <algorithm>

inline void PccStatement(sheet::BoundSheet& s, int first, double top, double split, double dateTop,
                         double end) {
    using namespace sheet;
    const double half = s.BandW / 2;
    const int date = first + 2;
    s.Text(first, top, 0, split);
    s.Text(first + 1, top, split, s.BandW);
    s.Box(0, dateTop, half, end - dateTop, s.Words(date));
    s.Date(Field(date), Member(date), s.XOf(date), std::min(s.YOf(date), end - Below), 4.5);
    s.Box(half, dateTop, half, end - dateTop, s.Words(date + 1));
}

#pragma once

// The band the PIT-8A, PIT-11/8B and PIT-13 pages share: A4 with margins top 5, left and
// right 10 mm, the band 190 mm wide, rows of 8.5 mm and character cells of 4.5 mm; the heads
// keep the width of the PIT-5 band and hold one line.

#include "reports/SheetWriter.h"
#include "sheets/SheetCaptions.h"

namespace pit8aband {

inline constexpr double BandW = 190;
inline constexpr double Row = 8.5;
inline constexpr double Comb = 4.5;
inline constexpr double HeadW = 189.97;

// A page whose band ends bottom millimetres above the sheet's lower edge.
inline PageDescription NewPage(const QString& title, double bottom) {
    return sheet::NewPage(title, {5, bottom, 10, 10});
}

// Position pole's caption (or its box's) as the form's sheet holds it, after its number.
inline QString Captioned(const CaptionTable& captions, int pole, int box = 0) {
    return sheet::Numbered(pole, sheet::Utf8(captions(pole, box)));
}

// A page's writer: its heads hold one line.
inline sheet::Writer PitWriter(PageDescription& p, double bandW) {
    sheet::Writer s{p, bandW};
    s.HeadsWrap = false;
    return s;
}

} // namespace pit8aband

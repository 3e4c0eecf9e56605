#pragma once

// The band the PIT-8A, PIT-11/8B and PIT-13 pages share: A4 with margins top 5, left and
// right 10 mm, the band 190 mm wide, rows of 8.5 mm and character cells of 4.5 mm; the heads
// keep the width of the PIT-5 band and hold one line. The three forms also share the top of
// their first page and the office's part.

#include "reports/BoundSheet.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/SheetCaptions.h"
#include "sheets/pit/Pit8ASheet.h"
#include "sheets/pit/PitCaptions.h"

namespace pit8aband {

inline constexpr double BandW = 190;
inline constexpr double Row = 8.5;
inline constexpr double Comb = 4.5;
inline constexpr double HeadW = 189.97;

// A page of edition d titled with its form's symbol, its band ending bottom millimetres above
// the sheet's lower edge.
inline PageDescription NewPage(const Pit8ASheet& d, double bottom) {
    return sheet::NewPage(sheet::Utf8(d.Form.Texts.Printed("symbol")), {5, bottom, 10, 10});
}

// A comb begins 1.5 mm above its entry's line; a value box is a row high, down to Below under
// it; an amount's column ends just past the form's column edge, its point.
inline constexpr double CombAbove = 1.5, BoxAbove = Row - sheet::Below, PastEdge = 0.3;

// A page bound to edition d's sheet, the boxes of its positions at the records given, its places
// read from the form's reference corner: its heads hold one line.
inline sheet::BoundSheet PitSheet(PageDescription& p, const Pit8ASheet& d,
                                  std::span<const BoxRecords> boxes = {}) {
    sheet::BoundSheet s{
        p, {d.Form.Points, d.Form.Captions, d.Form.Headings, boxes, 4, d.Form.Texts}, {d.CornerX, d.CornerY}};
    s.HeadsWrap = false;
    return s;
}

// The top of page 1: from 3 mm down h, the box of the NIP (position 1) with its cells, cellsW
// wide from the form's first digit and written as conv says, and the office's boxes of the
// document's number and status (2 and 3).
inline void NipRow(sheet::BoundSheet& s, double h, double cellsW, Conversion conv = Conversion::Default) {
    s.Box(0, 3, 80, h, s.Words(1)).Named(s.NextB());
    s.CellsAt(PartKind::Nip, 1, {sheet::CombLead, CombAbove}, cellsW, Comb, "FNIP").Converted(conv);
    s.GreyBox(80, 3, 55, h, s.Words(2));
    s.GreyBox(135, 3, BandW - 135, h, s.Words(3));
}

// The form's symbol from y, w wide in size points, with its title and its subject beside it,
// as the sheet words them.
inline void FormTitle(sheet::BoundSheet& s, double y, double w, int size) {
    s.Title(0, y, w, 10, s.Words.Fixed("symbol"), size);
    s.Label(w + 2, y, BandW - w - 2, 5, s.Words.Fixed("title"), 11, true);
    s.Note(w + 2, y + 5.5, BandW - w - 2, 4, s.Words.Fixed("subtitle"));
}

// The office's part headed at y under its part's mark: its remarks across the band, the
// identifier and the signature of the one receiving the form below, at positions first to
// first + 2. The boxes are named after their positions, or as the design's grey boxes
// (b..) when byPosition is false.
inline void OfficePart(sheet::BoundSheet& s, double y, const char* part, int first, bool byPosition) {
    s.Heading(y, s.Words.Heading(part), 5, 9, 0, HeadW);
    const struct {
        double X, Y, W, H;
    } boxes[] = {{0, y + 6, BandW, 20}, {0, y + 26, BandW / 2, 14}, {BandW / 2, y + 26, BandW / 2, 14}};
    for (int i = 0; const auto& b : boxes) {
        const int pole = first + i++;
        const QString caption = s.Words(pole);
        if (byPosition)
            s.Box(b.X, b.Y, b.W, b.H, caption).Named(sheet::Field(pole)).Shade();
        else
            s.GreyBox(b.X, b.Y, b.W, b.H, caption);
    }
}

} // namespace pit8aband

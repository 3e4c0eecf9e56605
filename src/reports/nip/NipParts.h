#pragma once

// What the NIP pages of both editions write alike: captions, wording and the cells of
// one-character codes.

#include "reports/PageDescription.h"
#include "reports/SheetWriter.h"
#include "sheets/SheetCaptions.h"
#include "sheets/nip/NipCaptions.h"

namespace nipparts {

// A position's caption: its number and its words ("33. Likwidacja rachunku").
inline QString Numbered(int pole, const char* words) {
    return sheet::Numbered(pole, sheet::Utf8(words));
}

// The note that tells the two kinds of filer apart, on the pages whose captions carry * or **.
inline constexpr const char* Footnotes = nipcaption::Footnotes;

// The cell of box `box` of a position, side by side millimetres from x/y on the band, showing
// its one character as stored, centred, in the design's 6 pt whatever the print settings say:
// F<pole>_<box> of member P<pole>_<box>.
PageComponent CodeCell(int pole, int box, double x, double y, double side);

} // namespace nipparts

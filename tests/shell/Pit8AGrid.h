#pragma once

// The PIT-13 overprint table on the sheet: its places are measured from the form's
// reference corner, so for the report pages' grid they are moved by where that corner lies.

#include "sheets/pit/FPit13Captions.h"

inline constexpr auto Pit13OnSheet = [] {
    auto table = Pit13Wsp;
    for (TWspRecord& r : table)
        if (r.Point.X != 0 || r.Point.Y != 0)
            r.Point = {static_cast<float>(r.Point.X + Pit13_10Sheet.CornerX),
                       static_cast<float>(r.Point.Y + Pit13_10Sheet.CornerY)};
    return table;
}();

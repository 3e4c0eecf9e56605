#pragma once

// The places on the PIT-4 form, edition 17: those of edition 16 with the month and the
// year (records 4 and 5) a millimetre higher and the names of the person signing (records
// 55 and 56) two millimetres lower.

#include "sheets/pit/FPit4_16Wsp.h"

inline constexpr TWspTable<59> Pit4_17Wsp = [] {
    TWspTable<59> t = Pit4_16Wsp;
    t[4 - 1].Point.Y = 42;
    t[5 - 1].Point.Y = 42;
    t[55 - 1].Point.Y = 170;
    t[56 - 1].Point.Y = 170;
    return t;
}();

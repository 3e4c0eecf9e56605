#pragma once

// The places on the PIT-4 form, edition 17: those of edition 16 with the month and the
// year (records 4 and 5) a millimetre higher and the names of the person signing (records
// 55 and 56) two millimetres lower.

#include "sheets/pit/FPit4_16Wsp.h"

inline constexpr TWspTable<59> Pit4_17Wsp =
    WspMoved(Pit4_16Wsp, {{4, {75, 42}}, {5, {104, 42}}, {55, {18.5f, 170}}, {56, {79.5f, 170}}});

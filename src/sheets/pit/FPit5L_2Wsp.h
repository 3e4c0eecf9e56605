#pragma once

// The places on the PIT-5L form of edition 2 (2005): those of edition 1 but for the month
// and year of position 4, which stand 2 mm further right.

#include "sheets/pit/FPit5LWsp.h"

inline constexpr TWspTable<81> Pit5L_2Wsp = WspMoved(Pit5LWsp, {{4, {59, 41.5f}}});

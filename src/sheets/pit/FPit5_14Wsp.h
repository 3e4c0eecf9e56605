#pragma once

// Edition 14 of the PIT-5 form is laid out on paper as edition 15.

#include "sheets/pit/FPit5_15Wsp.h"

inline constexpr const TWspTable<155>& Pit5_14Wsp = Pit5_15Wsp;

#pragma once

// Edition 3 of the PIT-5L form (the years from 2006) is laid out on paper as edition 2.

#include "sheets/pit/FPit5L_2Wsp.h"

inline constexpr const TWspTable<81>& Pit5L_3Wsp = Pit5L_2Wsp;

#pragma once

// The places on the PIT-5L form of edition 2 (2005): those of edition 1 but for the month
// and year of position 4, which stand 2 mm further right.

#include "sheets/pit/FPit5LWsp.h"

namespace pit5l_wsp {

// The table of edition 1 with one record moved.
constexpr TWspTable<81> Moved(const TWspTable<81>& table, int k, TWspPoint point) {
    TWspTable<81> moved = table;
    moved[static_cast<std::size_t>(k - 1)].Point = point;
    return moved;
}

} // namespace pit5l_wsp

inline constexpr TWspTable<81> Pit5L_2Wsp = pit5l_wsp::Moved(Pit5LWsp, 4, {59, 41.5f});

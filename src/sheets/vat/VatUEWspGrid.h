#pragma once

// The coordinate tables of VAT-UE and its sheets as their paper forms give them: a few
// places of the header, and the counterparty rows as regular grids. A grid row holds four
// records, one per column (country code, VAT number, amount, triangular square), each
// column at its X and at the first row's Y, the rows a fixed pitch apart. A row's Y is the
// value to the hundredth of a millimetre (the first row's Y plus j pitches) held as the
// nearest float, computed from whole hundredths so that no error adds up down the grid.

#include "sheets/TWspTable.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace vat_ue_wsp {

// The rows FirstRow to LastRow of a record whose row k begins at position First + 4k;
// Y100 and Pitch100 in hundredths of a millimetre.
struct Grid {
    int FirstRow, LastRow;
    float X[4];
    int Y100[4];
    int Pitch100;
};

// The table of N records: the places given, the grids' rows, and 0/0 for every other record.
template <std::size_t N>
constexpr TWspTable<N> Table(std::initializer_list<TWspRecord> places, int first,
                             std::initializer_list<Grid> grids) {
    TWspTable<N> t{};
    for (std::size_t i = 0; i < N; ++i)
        t[i].K = static_cast<std::int16_t>(i + 1);
    for (const TWspRecord& p : places)
        t[static_cast<std::size_t>(p.K - 1)].Point = p.Point;
    for (const Grid& g : grids)
        for (int k = g.FirstRow; k <= g.LastRow; ++k)
            for (int c = 0; c < 4; ++c) {
                const int y100 = g.Y100[c] + g.Pitch100 * (k - g.FirstRow);
                t[static_cast<std::size_t>(first + 4 * k + c - 1)].Point = {g.X[c], static_cast<float>(y100) /
                                                                                        100.0f};
            }
    return t;
}

// The pitch of a table's grid in hundredths of a millimetre, read back from its rows row and
// row + 1 in the code column, for a record whose row k begins at position first + 4k.
constexpr int RowPitch100(std::span<const TWspRecord> t, int first, int row) {
    const auto y = [&t, first](int k) { return t[static_cast<std::size_t>(first + 4 * k - 1)].Point.Y; };
    return static_cast<int>((y(row + 1) - y(row)) * 100.0f + 0.5f);
}

} // namespace vat_ue_wsp

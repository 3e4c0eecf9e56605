#pragma once

// The coordinate table of a form edition's sheet: for every box of the paper form, its
// place in millimetres from the top-left corner of the sheet (before the margin
// correction), where the top-left corner of the first printed character goes. The overprint
// units print at these places and the report pages lay their boxes on them, so each place
// is written once.
// Record k belongs to official position k; the squares of check boxes take the numbers
// after the form's last position. Records of positions printed only through their boxes,
// or not at all, hold 0/0 and are never read.
//
// A table is written as numbered records, {k, {X, Y}}, so that the records can be checked
// against their numbers (tests/overprint/WspTablesTest.cpp).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct TWspPoint {
    float X = 0;
    float Y = 0;
};

struct TWspRecord {
    std::int16_t K = 0;
    TWspPoint Point;
};

template <std::size_t N> using TWspTable = std::array<TWspRecord, N>;

// A table whose records 1 to S stand where an earlier or later edition's do: `neighbour`'s
// first S records, then `own` from record S + 1.
template <std::size_t S, std::size_t M, std::size_t R>
constexpr TWspTable<S + R> WspAfter(const TWspTable<M>& neighbour, const TWspRecord (&own)[R]) {
    static_assert(S <= M);
    TWspTable<S + R> table{};
    std::copy(own, own + R, std::copy(neighbour.begin(), neighbour.begin() + S, table.begin()));
    return table;
}

// A neighbour edition's table with the records of `moved` standing at their own points: an
// edition whose places differ from its neighbour's by a few points names only those.
template <std::size_t N, std::size_t M>
constexpr TWspTable<N> WspMoved(const TWspTable<N>& neighbour, const TWspRecord (&moved)[M]) {
    TWspTable<N> table = neighbour;
    for (const TWspRecord& r : moved)
        table[static_cast<std::size_t>(r.K - 1)] = r;
    return table;
}

// A unit's table, read by record number from 1.
class WspTable {
public:
    template <std::size_t N> constexpr WspTable(const TWspTable<N>& table) : records_(table) {}

    constexpr std::size_t size() const { return records_.size(); }
    constexpr std::span<const TWspRecord> Records() const { return records_; }

    // Record k; a number outside the table is a fault of the unit's field list.
    const TWspPoint& operator[](int k) const;

private:
    std::span<const TWspRecord> records_;
};

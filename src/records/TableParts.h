#pragma once

// Building a record's field table from parts: a fixed list of fields and the fields of a
// table of rows generated from one row description.

#include "records/RecordField.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace table_parts {

// The parts one after the other.
template <class T, std::size_t... N> constexpr auto Join(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> all{};
    auto out = all.begin();
    ((out = std::copy(parts.begin(), parts.end(), out)), ...);
    return all;
}

// Rows rows of Width fields each: describe(k) gives the fields of row k (0-based).
template <class T, std::size_t Rows, std::size_t Width, class Describe>
constexpr std::array<T, Rows * Width> RowFields(Describe describe) {
    std::array<T, Rows * Width> all{};
    for (std::size_t k = 0; k < Rows; ++k) {
        const std::array<T, Width> row = describe(static_cast<int>(k));
        std::copy(row.begin(), row.end(), all.begin() + static_cast<std::ptrdiff_t>(k * Width));
    }
    return all;
}

} // namespace table_parts

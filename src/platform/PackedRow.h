#pragma once

// One row of a dataset kept compactly: each value as a one-byte kind followed by its
// bytes (whole numbers, amounts and days as variable-length numbers, texts as UTF-8),
// in one block. A register row of some ninety mostly short or empty columns takes a few
// hundred bytes this way instead of a few kilobytes of separate values. A value is read
// by walking the block from its start.

#include "SqlStatement.h"

#include <cstdint>
#include <memory>

class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const Row& row);
    PackedRow(const PackedRow& other);
    PackedRow& operator=(const PackedRow& other);
    PackedRow(PackedRow&&) noexcept = default;
    PackedRow& operator=(PackedRow&&) noexcept = default;

    // The value of a field (null past the values kept).
    FieldValue At(std::size_t field) const;
    // Every value, as a row of `fields` values.
    Row Unpack(std::size_t fields) const;

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::uint32_t size_ = 0;
    std::uint32_t count_ = 0; // values kept
};

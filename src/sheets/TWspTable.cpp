/*
 * Reads a point by its place in the table: record k is at index k - 1, and K is not consulted.
 */
#include "TWspTable.h"

#include <stdexcept>

const TWspPoint& WspTable::operator[](int k) const {
    if (k < 1 || static_cast<std::size_t>(k) > records_.size())
        throw std::out_of_range("form sheet record out of range");
    return records_[static_cast<std::size_t>(k - 1)].Point;
}

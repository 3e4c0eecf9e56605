/*
 * Finds an entry's point in the sheet's table and throws std::logic_error when there is none, so
 * no entry is laid at a false place. A box name goes through Record to its record number and then
 * to At; a position number goes to At directly.
 */
#include "Nip4Grid.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace nip4 {

int Grid::Record(const char* box) const {
    static constexpr std::array<const char*, 18> boxes = {
        "4_1",   "4_2",   "6_1",   "6_2",   "16_1",  "16_2",  "21_8",  "21_9",  "21_10",
        "21_11", "21_12", "21_13", "21_14", "21_15", "21_17", "21_18", "21_19", "21_20"};
    // A grid built without a first box record skips the search and throws. With firstBox_ at 100,
    // "6_1" is third in the list and gives 102.
    for (std::size_t i = 0; firstBox_ > 0 && i < boxes.size(); ++i)
        if (std::strcmp(boxes[i], box) == 0)
            return firstBox_ + static_cast<int>(i);
    throw std::logic_error(std::string("no grid point ") + box);
}

const TWspPoint& Grid::At(int record) const {
    const TWspPoint& p = table_[record];
    if (p.X == 0 && p.Y == 0)
        throw std::logic_error("no grid point for record " + std::to_string(record));
    return p;
}

} // namespace nip4

#pragma once

// Where the paper form of an edition-4 NIP has each entry, read from the form's sheet: the
// point (millimetres from the paper's left and top edge) of a position (5) or of one box of
// a position ("4_1"). NIP-1 and NIP-3 share their personal sections but not their places on
// the paper, and number the boxes of those sections alike from their own first box record:
// 4_1, 4_2, 6_1, 6_2, 16_1, 16_2, 21_8 to 21_15, 21_17 to 21_20; the other forms give
// their positions only. A position or box the sheet does not place (0/0) is a fault of the
// page and throws.

#include "sheets/TWspTable.h"

namespace nip4 {

class Grid {
public:
    constexpr explicit Grid(WspTable table, int firstBox = 0) : table_(table), firstBox_(firstBox) {}
    double X(const char* box) const { return At(Record(box)).X; }
    double Y(const char* box) const { return At(Record(box)).Y; }
    double X(int pole) const { return At(pole).X; }
    double Y(int pole) const { return At(pole).Y; }

private:
    int Record(const char* box) const;
    const TWspPoint& At(int record) const;
    WspTable table_;
    int firstBox_;
};

} // namespace nip4

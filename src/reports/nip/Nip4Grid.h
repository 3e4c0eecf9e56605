#pragma once

// Where the paper form of an edition-4 NIP has each entry, read from the form's sheet: the
// point (millimetres from the paper's left and top edge) of a position (5) or of one box of
// a position ("4_1"). NIP-1 and NIP-3 share their personal sections but not their places on
// the paper, and number the boxes of those sections alike from their own first box record:
// 4_1, 4_2, 6_1, 6_2, 16_1, 16_2, 21_8 to 21_15, 21_17 to 21_20; the other forms give
// their positions only. A position or box the sheet does not place (0/0) is a fault of the
// page and throws. The grid also holds the captions of the edition's sheet, read by position
// and box; a caption the sheet lacks throws likewise.

#include "NipParts.h"
#include "sheets/SheetCaptions.h"
#include "sheets/TWspTable.h"

namespace nip4 {

class Grid {
public:
    constexpr explicit Grid(WspTable table, int firstBox = 0) : table_(table), firstBox_(firstBox) {}
    constexpr Grid(WspTable table, CaptionTable captions, int firstBox = 0)
        : table_(table), captions_(captions), firstBox_(firstBox) {}
    double X(const char* box) const { return At(Record(box)).X; }
    double Y(const char* box) const { return At(Record(box)).Y; }
    double X(int pole) const { return At(pole).X; }
    double Y(int pole) const { return At(pole).Y; }
    // The caption of position `pole` (without its number), or of its box `box`.
    const char* Caption(int pole, int box = 0) const { return captions_(pole, box); }

private:
    int Record(const char* box) const;
    const TWspPoint& At(int record) const;
    static constexpr TCaptionTable<0> NoCaptions{};
    WspTable table_;
    CaptionTable captions_{NoCaptions};
    int firstBox_;
};

} // namespace nip4

#pragma once

// The captions of a form edition's sheet: for every position the form names, its caption as
// the form prints it (without the position's number), and for a position of boxes the
// caption of each box as the form prints it (with the box's number, "1. osoba prawna").
// The entry screen's cell and the report page's box of a position both take their caption
// from here, so that each caption is written once for its edition.
//
// A table is written as records {k, box, text}, box 0 being the position's own caption, in
// ascending order of (k, box); `CaptionsOrdered` lets the table's header check that at
// compile time. The texts are UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct TSheetCaption {
    std::int16_t K = 0;
    std::int16_t Box = 0;
    const char* Text = "";
};

template <std::size_t N> using TCaptionTable = std::array<TSheetCaption, N>;

// True when the records stand in strictly ascending order of (k, box).
template <std::size_t N> constexpr bool CaptionsOrdered(const TCaptionTable<N>& table) {
    for (std::size_t i = 1; i < N; ++i) {
        const TSheetCaption& a = table[i - 1];
        const TSheetCaption& b = table[i];
        if (a.K > b.K || (a.K == b.K && a.Box >= b.Box))
            return false;
    }
    return true;
}

// A table read by position and box.
class CaptionTable {
public:
    template <std::size_t N> constexpr CaptionTable(const TCaptionTable<N>& table) : records_(table) {}

    constexpr std::span<const TSheetCaption> Records() const { return records_; }

    // The caption of position k (box 0) or of its box `box`; a caption the table lacks is a
    // fault of the description asking for it, and throws std::out_of_range naming it.
    const char* operator()(int k, int box = 0) const;

private:
    std::span<const TSheetCaption> records_;
};

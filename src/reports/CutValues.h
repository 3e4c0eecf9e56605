#pragma once

// The values a report page could not print whole. A component that must cut a value at its
// box's end notes it here with its position, so that the clerk can be told which positions
// the paper does not show whole. A CutValues collects what is cut on its thread while it
// lives (the pages are drawn on the thread that previews or prints them); with none
// living, a cut is noted nowhere.

#include <vector>

struct CutValue {
    int Pole = 0;  // the position whose value is cut
    int Shown = 0; // its characters printed, blanks not counted
    int All = 0;   // the characters of the whole value, blanks not counted

    bool operator==(const CutValue&) const = default;
};

class CutValues {
public:
    // Collects from now on, with every collector already living on this thread.
    CutValues();
    ~CutValues();
    CutValues(const CutValues&) = delete;
    CutValues& operator=(const CutValues&) = delete;

    // The positions cut while it lived, in the order first cut, each once: a page drawn
    // again (the preview draws a page at every repaint) notes its cuts again.
    const std::vector<CutValue>& Values() const { return values_; }

    // A value cut at its box's end: noted by every collector living on this thread.
    static void Note(const CutValue& cut);

private:
    std::vector<CutValue> values_;
    CutValues* outer_;
};

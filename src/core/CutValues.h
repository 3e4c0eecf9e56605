#pragma once

// The values a printout could not show whole, on the overprint's paper and on the report
// pages alike. What prints a value and must cut it notes it here with its position, so that
// the clerk can be told which positions the paper does not show whole. A CutValues collects
// what is cut on its thread while it lives (pages print and are drawn on the thread that
// prints or previews them); with none living, a cut is noted nowhere.
//
// The characters are counted as the screens count a text cut on pasting, blanks included:
// Shown is how many of the value's first characters reached the paper, Total its length.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct CutValue {
    int Position = 0; // the position whose value is cut
    int Shown = 0;    // the value's first characters that reached the paper
    int Total = 0;    // the characters of the whole value
    // A value standing in the printer's unprintable margin instead: the page (0 for a value
    // cut) and the left and top margins of that page, in millimetres, that bring it onto
    // the paper (none for a margin that need not change).
    int Page = 0;
    std::optional<int> MarginLeft = {}, MarginTop = {};

    bool Outside() const { return Page != 0; }

    bool operator==(const CutValue&) const = default;
};

class CutValues {
public:
    // Collects from now on, with every collector already living on this thread.
    CutValues();
    ~CutValues();
    CutValues(const CutValues&) = delete;
    CutValues& operator=(const CutValues&) = delete;

    // The positions cut while it lived, in the order first cut, each once with the fewest
    // characters shown: a page printed or drawn again (the preview draws a page at every
    // repaint) notes its cuts again. A value outside the printable area is kept apart from
    // its cut, once, with the largest margins noted.
    const std::vector<CutValue>& Values() const { return values_; }

    // A value cut: noted by every collector living on this thread.
    static void Note(const CutValue& cut);

private:
    std::vector<CutValue> values_;
    CutValues* outer_;
};

// How many of value's first characters lines show, the lines being value wrapped (each
// line a piece of it, blanks at their ends dropped, in order): the characters up to the end
// of the last line, each line found in value after the one before.
int ShownThrough(const QString& value, const QStringList& lines);

// Whether value has more than its first `shown` characters to show: a character after them
// that is not a blank.
bool CutAfter(const QString& value, int shown);

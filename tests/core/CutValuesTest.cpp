// The values cut on paper: every collector living on the thread notes each position once,
// with the fewest characters shown; the characters shown of a wrapped value are those up to
// the end of its last line shown, blanks and line breaks counted.

#include "core/CutValues.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(CutValuesTest, EveryLivingCollectorOnTheThreadNotesEachPositionOnce) {
    CutValues::Note({5, 1, 2}); // no collector: noted nowhere
    CutValues outer;
    {
        CutValues inner;
        CutValues::Note({37, 12, 90});
        CutValues::Note({38, 30, 90});
        // Drawn again, and cut shorter elsewhere: kept once, in its first place, with the
        // fewest characters shown.
        CutValues::Note({37, 12, 90});
        CutValues::Note({37, 10, 90});
        CutValues::Note({38, 31, 90});
        EXPECT_EQ(inner.Values(), (std::vector<CutValue>{{37, 10, 90}, {38, 30, 90}}));
    }
    CutValues::Note({49, 30, 240});
    // Another thread's cuts are its own.
    std::thread([] { CutValues::Note({50, 1, 2}); }).join();
    EXPECT_EQ(outer.Values(), (std::vector<CutValue>{{37, 10, 90}, {38, 30, 90}, {49, 30, 240}}));
}

TEST(CutValuesTest, TheLinesShownCountTheValueUpToTheLastOnesEnd) {
    const struct {
        const char* Name;
        QString Value;
        QStringList Lines;
        int Shown;
        bool Cut;
    } cases[] = {
        {"one line cut", "ALA MA KOTA", {"ALA MA"}, 6, true},
        {"cut after a blank", "ALA MA KOTA", {"ALA MA "}, 7, true},
        {"wrapped at a blank", "ALA MA KOTA I PSA", {"ALA MA", "KOTA"}, 11, true},
        {"line breaks and blanks between lines", "AAAA\n  BB BB\nCCCC", {"AAAA", "BB BB"}, 12, true},
        {"a word broken where the line ends", "WWWWWWWW", {"WWW", "WWW"}, 6, true},
        {"a line repeated", "AB AB AB", {"AB", "AB"}, 5, true},
        {"all shown, blanks after it", "ALA MA  \n ", {"ALA MA"}, 6, false},
        {"nothing shown", " ALA", {}, 0, true},
    };
    for (const auto& c : cases) {
        const int shown = ShownThrough(c.Value, c.Lines);
        EXPECT_EQ(shown, c.Shown) << c.Name;
        EXPECT_EQ(CutAfter(c.Value, shown), c.Cut) << c.Name;
    }
}

} // namespace

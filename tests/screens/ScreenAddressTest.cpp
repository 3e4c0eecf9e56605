// An address's rows: each part in its layout's columns and rows, the i-th part shown at the
// i-th position when a layout leaves the country out, and only street and town keeping the
// letter case typed, when asked.

#include "screens/ScreenAddress.h"

#include <gtest/gtest.h>

namespace {

struct Rec {
    QString P1, P2, P3, P4, P5, P6, P7, P8, P9, P10;
};

// Order matters: entry i is bound to position 20 + i, so P1 goes with 20 and P10 with 29.
constexpr std::array<QString Rec::*, 10> Members = {&Rec::P1, &Rec::P2, &Rec::P3, &Rec::P4, &Rec::P5,
                                                    &Rec::P6, &Rec::P7, &Rec::P8, &Rec::P9, &Rec::P10};

SectionDescription<Rec> Laid(const screen_address::Layout& layout, bool cased = false) {
    SectionDescription<Rec> s;
    screen_address::Rows<Rec>(
        s, layout,
        [](std::size_t i, std::size_t k) {
            // i counts the parts the layout shows and k picks the part's name, so positions stay
            // consecutive when a part is left out: nine parts take 20 to 28.
            return ScreenCells<Rec>::Text(20 + static_cast<int>(i),
                                          QString::fromLatin1(screen_address::Roles[k]), Members[i]);
        },
        cased);
    return s;
}

// Each row as "position:columns" of its cells.
std::vector<std::string> Shape(const SectionDescription<Rec>& s) {
    std::vector<std::string> rows;
    for (const RowDescription<Rec>& row : s.Rows) {
        std::string text;
        // Each cell ends with a blank, the last one too, so the expected strings need theirs.
        for (const CellDescription<Rec>& c : row.Cells)
            text += std::to_string(c.Pole) + ":" + std::to_string(c.Columns) + " ";
        rows.push_back(text);
    }
    return rows;
}

TEST(ScreenAddressTest, EachLayoutFillsItsRowsOfTwelveColumns) {
    struct Case {
        const char* name;
        screen_address::Layout layout;
        std::vector<std::string> rows;
    };
    // The columns of each expected row add up to twelve, as in 3 + 5 + 4.
    const Case cases[] = {
        {"three rows",
         screen_address::ThreeRows,
         {"20:3 21:5 22:4 ", "23:4 24:4 25:2 26:2 ", "27:5 28:3 29:4 "}},
        {"no country", screen_address::NoCountry, {"20:6 21:6 ", "22:4 23:4 24:2 25:2 ", "26:5 27:3 28:4 "}},
        {"NIP rows", screen_address::NipRows, {"20:3 21:3 22:3 23:3 ", "24:6 25:3 26:3 ", "27:5 28:2 29:5 "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shape(Laid(c.layout)), c.rows) << c.name;
}

TEST(ScreenAddressTest, OnlyStreetAndTownKeepTheLetterCaseAndOnlyWhenAsked) {
    for (const bool cased : {false, true}) {
        std::vector<CellDescription<Rec>> cells;
        // The description returned by Laid lives until the loop ends because Rows is a data member
        // of it; reaching the rows through a function call might not keep it alive.
        for (const RowDescription<Rec>& row : Laid(screen_address::ThreeRows, cased).Rows)
            cells.insert(cells.end(), row.Cells.begin(), row.Cells.end());
        // ThreeRows shows all ten parts, so a cell's index here is also its part's index; 4 and 7
        // below, positions 24 and 27, rely on that.
        ASSERT_EQ(cells.size(), 10u);
        for (std::size_t k = 0; k < cells.size(); ++k)
            EXPECT_EQ(cells[k].LookupCase, cased && (k == 4 || k == 7)) << k << " cased " << cased;
    }
}

} // namespace

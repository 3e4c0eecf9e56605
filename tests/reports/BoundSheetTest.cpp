// A page bound to its sheet places a position's box from the position's point and captions it
// from the sheet: moving a point or the page's offset moves the box with it.

#include "reports/BoundSheet.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace sheet;

// Positions 1 to 3 on one line, 4 a date, 5 placed nowhere, 6 printed through its boxes
// (records 7 and 8), 9 through boxes in two runs (records 10 and 12, 11 unused between them).
constexpr TWspTable<12> Points = {{
    {1, {30, 50}},
    {2, {80, 50}},
    {3, {150, 50}},
    {4, {40, 80}},
    {5, {0, 0}},
    {6, {0, 0}},
    {7, {40, 100}},
    {8, {120, 100}},
    {9, {0, 0}},
    {10, {30, 120}},
    {11, {30, 0}},
    {12, {30, 130}},
}};
constexpr TCaptionTable<11> Captions = {{
    {1, 0, "Nazwisko"},
    {2, 0, "Imię"},
    {3, 0, "Kod"},
    {4, 0, "Data"},
    {5, 0, "Bez miejsca"},
    {6, 0, "Rodzaj"},
    {6, 1, "1. pierwszy"},
    {6, 2, "2. drugi"},
    {9, 0, "Cel"},
    {9, 1, "1. tak"},
    {9, 2, "2. nie"},
}};
constexpr THeadingTable<1> Headings = {{{"A.", "DANE"}}};
constexpr BoxRecords Boxes[] = {{6, 7}, {9, 10}, {9, 12, 2}};
constexpr SheetBinding Sheet{Points, Captions, Headings, Boxes, 4};

PageDescription Page() {
    return NewPage(QStringLiteral("T"), PageMargins{5, 5, 10, 10});
}

const PageComponent& Named(const PageDescription& p, const char* name) {
    const PageComponent* c = p.Find(QString::fromLatin1(name));
    if (!c)
        throw std::logic_error(std::string("no component ") + name);
    return *c;
}

TEST(BoundSheet, RowBoxesStandOnTheirPointsWithTheSheetsCaptionsAndMoveWithTheOffset) {
    struct Case {
        Offset Off;
    };
    for (const Case c : {Case{{0, 0}}, Case{{1.5, -2}}}) {
        PageDescription p = Page();
        BoundSheet s{p, Sheet, c.Off};
        s.Y = 30;
        s.Row({{1}, {2, "FImie"}, {3, "", true}});
        const PageComponent &a = Named(p, "F1"), &b = Named(p, "FImie"), &d = Named(p, "F3");
        // Band = sheet - margin + offset; a box reaches Below under its point's line.
        const double line = 50 - 5 + c.Off.Dy;
        for (const PageComponent* box : {&a, &b, &d}) {
            EXPECT_DOUBLE_EQ(box->Place.Top, 30);
            EXPECT_DOUBLE_EQ(box->Place.Top + box->Place.Height, line + Below);
        }
        EXPECT_DOUBLE_EQ(a.Place.Left, 0);
        EXPECT_DOUBLE_EQ(b.Place.Left, 80 - 10 + c.Off.Dx - 4);
        EXPECT_DOUBLE_EQ(a.Place.Left + a.Place.Width, b.Place.Left);
        EXPECT_DOUBLE_EQ(d.Place.Left, 150 - 10 + c.Off.Dx - 4);
        EXPECT_DOUBLE_EQ(d.Place.Left + d.Place.Width, p.BandWidth);
        EXPECT_EQ(a.Caption, QStringLiteral("1. Nazwisko"));
        EXPECT_EQ(b.Caption, QStringLiteral("2. Imię"));
        EXPECT_EQ(b.Member, QStringLiteral("P2"));
        EXPECT_EQ(d.Align, TAlignment::taCenter);
        EXPECT_DOUBLE_EQ(s.Y, line + Below);
    }
}

TEST(BoundSheet, SquaresCellsAndHeadingsComeFromTheSheet) {
    PageDescription p = Page();
    BoundSheet s{p, Sheet};
    s.Squares(6, 2, 190);
    s.Date(4, 79, "FData");
    s.Part("A.", 0);

    const PageComponent &first = Named(p, "F6_1"), &second = Named(p, "F6_2");
    EXPECT_DOUBLE_EQ(first.Place.Left, 40 - 10 - 0.5);
    EXPECT_DOUBLE_EQ(first.Place.Top, 100 - 5 - 0.5);
    EXPECT_DOUBLE_EQ(second.Place.Left, 120 - 10 - 0.5);
    int labels = 0;
    for (const PageComponent& c : p.Components)
        if (c.Caption == QStringLiteral("1. pierwszy")) {
            ++labels;
            // The first square's text ends half a millimetre before the second square.
            EXPECT_NEAR(c.Place.Left + c.Place.Width, second.Place.Left - 0.5, 1e-9);
        } else if (c.Caption == QStringLiteral("2. drugi") || c.Caption == QStringLiteral("A. DANE"))
            ++labels;
    EXPECT_EQ(labels, 3);

    // The date's first cell CombLead before the point, its base line clear of the box's bottom.
    const PageComponent& date = Named(p, "FData");
    EXPECT_DOUBLE_EQ(date.Place.Left, 40 - 10 - CombLead);
    EXPECT_DOUBLE_EQ(date.Place.Top, 79 - CombClear - date.Place.Height);
}

TEST(BoundSheet, ABoxAfterAnUnusedRecordIsReadFromItsOwnRun) {
    PageDescription p = Page();
    BoundSheet s{p, Sheet};
    EXPECT_DOUBLE_EQ(s.YOf(9, 1), 120 - 5);
    EXPECT_DOUBLE_EQ(s.YOf(9, 2), 130 - 5);
    EXPECT_DOUBLE_EQ(s.YOf(6, 2), 100 - 5);
}

TEST(BoundSheet, APositionOrBoxTheSheetDoesNotPlaceThrows) {
    PageDescription p = Page();
    BoundSheet s{p, Sheet};
    EXPECT_THROW(s.Text(5, 0, 0, 50), std::logic_error);
    EXPECT_THROW(s.Squares(1, 1, 190), std::logic_error);
    EXPECT_THROW(s.XOf(9, 4), std::out_of_range);
}

} // namespace

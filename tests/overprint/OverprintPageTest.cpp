// The page routine on a small record of its own: the print job around a page, where each
// item lands, which amounts print, and what a failing page leaves behind.

#include "RecordingCanvas.h"
#include "core/Amounts.h"
#include "core/Kinds.h"
#include "core/Margins.h"
#include "core/PrintSettings.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct Sample {
    QString Nip = QStringLiteral("123-456-78-90");
    QString Name = QStringLiteral("żółw");
    QStringList Lines = {QStringLiteral("ala"), QStringLiteral("ela")};
    int Mies = 3;
    bool Box = false;
    int Count = 12;
    std::map<int, Currency> Amounts;
    std::set<int> Printed;

    bool PrintCheck(unsigned k) const { return Printed.contains(static_cast<int>(k)); }
    Currency GetValue(unsigned k) const {
        const auto it = Amounts.find(static_cast<int>(k));
        return it == Amounts.end() ? Currency() : it->second;
    }
};

using P = PrintItems<Sample>;

constexpr TWspTable<6> Table = {{
    {1, {22, 16.5f}},
    {2, {100, 40}},
    {3, {100, 50}},
    {4, {100, 60}},
    {5, {30, 70}},
    {6, {0, 0}},
}};

QString NameAndNip(const Sample& s) {
    return s.Name + QLatin1Char(' ') + s.Nip;
}

class OverprintPageTest : public CanvasFixture {
protected:
    void Print(std::span<const PrintItem<Sample>> items, const PageFrame& frame = {::Kind::Vat7, 1}) {
        PrintPage<Sample>(record, frame, Table, items);
    }

    Sample record;
};

TEST_F(OverprintPageTest, OnePageIsOneJobWithTitleAndPrintFont) {
    const QString font = PrintFontName;
    const int size = PrintFontSize;
    PrintFontName = QStringLiteral("Liberation Sans");
    PrintFontSize = 9;
    constexpr PrintItem<Sample> items[] = {P::Text(5, &Sample::Name)};
    Print(items, {::Kind::Vat7, 2});
    Print(items, {::Kind::Pit4, 1, true, u"PIT-4 - Strona 1"});
    PrintFontName = font;
    PrintFontSize = size;
    EXPECT_EQ(canvas.Events,
              (QStringList{QStringLiteral("portrait"), QStringLiteral("begin VAT-7 - Strona 2"),
                           QStringLiteral("font Liberation Sans 9"), QStringLiteral("end"),
                           QStringLiteral("portrait"), QStringLiteral("begin PIT-4 - Strona 1"),
                           QStringLiteral("font Liberation Sans 9"), QStringLiteral("end")}));
}

struct PlaceCase {
    const char* Name;
    int Dpi;
    std::optional<QPoint> Offset;
    int MarginLeft, MarginTop;
    QPoint Expected; // of record 1, 22/16.5 mm
};

TEST_F(OverprintPageTest, MarginsAndUnprintableOffsetShiftEveryPlace) {
    const PlaceCase cases[] = {
        {"no margins", 600, QPoint(0, 0), 0, 0, {520, 390}},
        {"2 mm left, offset 100", 600, QPoint(100, 0), 2, 0, {520 - 53, 390}},
        {"offset unknown", 600, std::nullopt, 0, 0, {520, 390}},
        {"offset down, margin up", 254, QPoint(30, 40), -1, 3, {220 - 10 - 30, 165 + 30 - 40}},
    };
    constexpr PrintItem<Sample> items[] = {P::Text(1, &Sample::Name)};
    for (const PlaceCase& c : cases) {
        SetMargin(KindSymbols[::Kind::Vat7], 1, c.MarginLeft, c.MarginTop);
        canvas.Dpi = canvas.DpiDown = c.Dpi;
        canvas.Offset = c.Offset;
        canvas.Texts.clear();
        Print(items);
        ASSERT_EQ(canvas.Texts.size(), 1u) << c.Name;
        EXPECT_EQ(QPoint(canvas.Texts[0].X, canvas.Texts[0].Y), c.Expected) << c.Name;
    }
}

TEST_F(OverprintPageTest, MarginsAreThoseOfTheKindAndPage) {
    SetMargin(KindSymbols[::Kind::Vat7], 2, 5, 0);
    SetMargin(KindSymbols[::Kind::Pit4], 1, 7, 0);
    constexpr PrintItem<Sample> items[] = {P::Text(5, &Sample::Name)};
    Print(items, {::Kind::Vat7, 1});
    Print(items, {::Kind::Vat7, 2});
    Print(items, {::Kind::Pit4, 1});
    ASSERT_EQ(canvas.Texts.size(), 3u);
    EXPECT_EQ(canvas.Texts[0].X, 300);
    EXPECT_EQ(canvas.Texts[1].X, 350);
    EXPECT_EQ(canvas.Texts[2].X, 370);
}

TEST_F(OverprintPageTest, OnlyAClampedItemIsRaisedToTheTopEdge) {
    SetMargin(KindSymbols[::Kind::Vat7], 1, 0, -20);
    constexpr PrintItem<Sample> items[] = {P::Text(1, &Sample::Name).Clamped(), P::Text(2, &Sample::Name)};
    Print(items);
    ASSERT_EQ(canvas.Texts.size(), 2u);
    EXPECT_EQ(canvas.Texts[0], (Drawn{220, 0, QStringLiteral("ŻÓŁW")}));
    EXPECT_EQ(canvas.Texts[1], (Drawn{1000, 400 - 200, QStringLiteral("ŻÓŁW")}));
}

TEST_F(OverprintPageTest, AmountsPrintWherePrintCheckSaysSoEndingAtTheirX) {
    record.Amounts = {{2, Currency::FromZloty(500)}, {3, Currency()}, {4, Currency::FromGrosze(123456750)}};
    record.Printed = {3, 4, 5};
    constexpr PrintItem<Sample> items[] = {
        P::Amounts(2, 4, FormatAmount),
        P::Count(5, &Sample::Count),
    };
    Print(items);
    const QString big = FormatAmount(Currency::FromGrosze(123456750));
    const int w = RecordingCanvas::CharWidth;
    const std::vector<Drawn> expected = {
        {1000 - 4 * w, 500, QStringLiteral("0,00")}, // printed although zero; 2 not although set
        {1000 - w * static_cast<int>(big.size()), 600, big},
        {300 - 2 * w, 700, QStringLiteral("12")},
    };
    EXPECT_EQ(canvas.Texts, expected);
    EXPECT_EQ(big, QStringLiteral("1\u00a0234\u00a0567,50"));
}

bool EvenOnly(int k) {
    return k % 2 == 0;
}

TEST_F(OverprintPageTest, ARunTakesOnlyItsPositionsInItsFormat) {
    record.Amounts = {
        {2, Currency::FromGrosze(150)}, {3, Currency::FromGrosze(250)}, {4, Currency::FromZloty(7)}};
    record.Printed = {2, 3, 4};
    constexpr PrintItem<Sample> items[] = {P::Amounts(2, 4, FormatWholeAmount).Only(EvenOnly)};
    Print(items);
    EXPECT_EQ(canvas.Words(), (QStringList{QStringLiteral("2"), QStringLiteral("7")}));
}

bool HasName(const Sample& s) {
    return !s.Name.isEmpty();
}

TEST_F(OverprintPageTest, SourcesConditionsAndPlacesBeside) {
    constexpr PrintItem<Sample> items[] = {
        P::Cross(2, &Sample::Box), // cleared: nothing
        P::TwoDigits(3, &Sample::Mies),
        P::TwoDigits(3, &Sample::Mies).Beside(15), // a second value 15 mm to the right
        P::Text(4, &NameAndNip).If(HasName),
        P::Lines(5, &Sample::Lines, {0, 20, 100}).Upcased(),
        P::Text(1, &Sample::Name).Upcased(),
    };
    Print(items, {::Kind::Nip1, 1, false});
    const std::vector<Drawn> expected = {
        {1000, 500, QStringLiteral("0")},
        {1050, 500, QStringLiteral("3")},
        {1150, 500, QStringLiteral("0")},
        {1200, 500, QStringLiteral("3")},
        {1000, 600, QStringLiteral("żółw 123-456-78-90")}, // the case mode is off on this page
        {300, 700, QStringLiteral("ALA")},
        {300, 740, QStringLiteral("ELA")},
        {220, 165, QStringLiteral("ŻÓŁW")},
    };
    EXPECT_EQ(canvas.Texts, expected);

    record.Box = true;
    record.Name.clear();
    canvas.Texts.clear();
    Print(items);
    EXPECT_EQ(canvas.Words().count(QStringLiteral("X")), 1);
    EXPECT_FALSE(canvas.Words().join(QString()).contains(QStringLiteral("123")));
}

// A run of texts puts each member at its own position, and a list keeps the order written;
// a unit's pages are found by their numbers from 1.
TEST_F(OverprintPageTest, ListsOfItemsAndRunsKeepTheirOrder) {
    static constexpr auto page1 = ItemList(
        P::Text(5, &Sample::Name), P::Texts(2, {&Sample::Nip, &Sample::Name}), P::Text(1, &Sample::Nip));
    Print(page1);
    const std::vector<Drawn> expected = {
        {300, 700, QStringLiteral("ŻÓŁW")},
        {1000, 400, QStringLiteral("123-456-78-90")},
        {1000, 500, QStringLiteral("ŻÓŁW")},
        {220, 165, QStringLiteral("123-456-78-90")},
    };
    EXPECT_EQ(canvas.Texts, expected);

    static constexpr PrintItem<Sample> page2[] = {P::Text(4, &Sample::Name)};
    for (const auto& [page, first] : {std::pair{1, page1.data()}, {2, page2}, {0, nullptr}, {3, nullptr}})
        EXPECT_EQ(NumberedPage<Sample>(page, PagesOf<Sample>(page1, page2)).data(), first) << "page " << page;
}

// Every value cut to its room is named with its position and how many of its characters
// print, the same when the page is only reckoned (nothing sent to the printer) as when it
// prints: a text at the printable area's edge, a list's line at the height of a value to
// its right or under its point (the lines after it going with it), an amount at the
// printable area's left edge, a row of boxes.
struct CutRecord {
    QString Name, Line;
    Currency Amount;
    bool PrintCheck(unsigned k) const { return k == 4; }
    Currency GetValue(unsigned) const { return Amount; }
};

QStringList ThreeLines(const CutRecord& r) {
    return {r.Line, r.Line, r.Line};
}

using C = PrintItems<CutRecord>;

// A character is 0.7 mm, a line 4 mm; the printable area ends at 210 mm.
constexpr TWspTable<6> CutTable = {{
    {1, {141, 20}},  // a text: 69 mm to the edge, 98 characters
    {2, {30, 100}},  // a list of three lines
    {3, {100, 108}}, // a text at the height of its third line
    {4, {10, 150}},  // an amount ending 10 mm from the printable area's left edge
    {5, {30, 200}},  // a list whose second line would print over position 6
    {6, {30, 204}},
}};

TEST_F(OverprintPageTest, ValuesCutAreNamedBeforePrintingAsWhenPrinted) {
    CutRecord r{QString(120, u'a'), QString(110, u'b'), Currency::FromZloty(123'456'789'012'345)};
    static constexpr PrintItem<CutRecord> items[] = {
        C::Text(1, &CutRecord::Name),
        C::Lines(2, &ThreeLines, {0, 20, 180}),
        C::Text(3, &CutRecord::Line),
        C::Amount(4, FormatWholeAmount),
        C::Lines(5, &ThreeLines, {0, 20, 180}),
        C::Text(6, &CutRecord::Line),
        C::Spaced(6, &CutRecord::Name).Beside(100),
    };
    const auto print = [&] { PrintPage<CutRecord>(r, {::Kind::Vat7, 1}, CutTable, items); };
    const std::vector<CutValue> reckoned = ReckonCuts(print);
    EXPECT_TRUE(canvas.Texts.empty());
    EXPECT_TRUE(canvas.Events.filter(QStringLiteral("begin")).isEmpty());

    // Position 3 (77 mm of 110 to the edge) and 6 (to the row of boxes) print whole.
    const std::vector<CutValue> expected = {
        {1, 98, 120},  {2, 110 + 110 + 98, 330}, // the third line stops 1 mm short of position 3: 69 mm
        {4, 14, 19},                             // "123 456 789 012 345" in 10 mm
        {5, 110, 330}, {6, 16, 120},             // the boxes 58/11 mm apart, 80 mm to the edge
    };
    EXPECT_EQ(reckoned, expected);

    CutValues printed;
    print();
    EXPECT_EQ(printed.Values(), expected);
    EXPECT_EQ(canvas.Events.filter(QStringLiteral("begin")).size(), 1);
    for (const Drawn& d : canvas.Texts)
        EXPECT_GE(d.X, 0) << d.Text.toStdString();
}

TEST_F(OverprintPageTest, AFailingPageIsAbortedAndItsErrorPassesOn) {
    constexpr PrintItem<Sample> items[] = {P::Text(1, &Sample::Nip), P::Text(5, &Sample::Name),
                                           P::Text(2, &Sample::Nip)};
    canvas.FailAt = QStringLiteral("ŻÓŁW");
    EXPECT_THROW(
        {
            try {
                Print(items);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "the canvas failed");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(canvas.Events.mid(1), (QStringList{QStringLiteral("begin VAT-7 - Strona 1"),
                                                 QStringLiteral("font Arial 11"), QStringLiteral("abort")}));
    EXPECT_EQ(canvas.Texts.size(), 1u);
}

TEST_F(OverprintPageTest, AJobThatNeverBeganIsNeitherEndedNorAborted) {
    constexpr PrintItem<Sample> items[] = {P::Text(1, &Sample::Nip)};
    canvas.FailBegin = true;
    EXPECT_THROW(Print(items), PrintError);
    EXPECT_EQ(canvas.Events, QStringList{QStringLiteral("portrait")});
}

// Faults of a unit's list show at its first print, never as a silently blank box.
TEST_F(OverprintPageTest, AFaultyItemAbortsThePage) {
    constexpr PrintItem<Sample> outside[] = {P::Text(7, &Sample::Nip)};
    EXPECT_THROW(Print(outside), std::out_of_range);
    EXPECT_EQ(canvas.Events.last(), QStringLiteral("abort"));
    constexpr PrintItem<Sample> mistyped[] = {P::Year(5, &Sample::Nip)};
    EXPECT_THROW(Print(mistyped), std::logic_error);
    EXPECT_EQ(canvas.Events.last(), QStringLiteral("abort"));
}

} // namespace

// A sheet's captions are found by position and box, and a caption the sheet lacks stops the
// description that asks for it instead of printing an empty caption.

#include "sheets/SheetCaptions.h"

#include "sheets/SheetTexts.h"
#include "sheets/TWspTable.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Checks the tables that hold a sheet's wording, partly while compiling through static_assert and
// partly at run time through CaptionTable, HeadingTable and TextTable, each built over a constexpr
// table. The small tables are shared: Sample serves both the lookups and the rewording, Headings
// both the heading lookups and ScreenWorded, Base the texts. A changed row in one of them can
// therefore break a static_assert further down, and then nothing here builds.
constexpr TCaptionTable<5> Sample = {{
    {4, 0, "Cel złożenia formularza"},
    {4, 1, "1. zgłoszenie identyfikacyjne"},
    {4, 2, "2. aktualizacja danych"},
    {7, 0, "Nazwa pełna"},
    {12, 0, "Data urodzenia"},
}};
static_assert(CaptionsOrdered(Sample));

// The order is by position, then by box, and strictly rising: an equal pair, box 1 ahead of box 0
// and position 5 ahead of 3 are each refused.
constexpr TCaptionTable<2> SameTwice = {{{3, 0, "a"}, {3, 0, "b"}}};
constexpr TCaptionTable<2> BoxBeforePosition = {{{3, 1, "a"}, {3, 0, "b"}}};
constexpr TCaptionTable<2> Descending = {{{5, 0, "a"}, {3, 0, "b"}}};
static_assert(!CaptionsOrdered(SameTwice) && !CaptionsOrdered(BoxBeforePosition) &&
              !CaptionsOrdered(Descending));

TEST(SheetCaptionsTest, FindsEachPositionAndBox) {
    const CaptionTable t(Sample);
    for (const TSheetCaption& r : Sample)
        EXPECT_STREQ(t(r.K, r.Box), r.Text) << r.K << '/' << r.Box;
}

TEST(SheetCaptionsTest, AMissingCaptionThrowsNamingIt) {
    const CaptionTable t(Sample);
    // The misses differ in kind: 5 falls in the gap between 4 and 7, box 3 is past the last box of
    // 4, 7 has box 0 alone, and 13 is past the end. For box 0 only the position is looked for in
    // the message.
    for (const auto& [k, box, named] :
         {std::tuple{5, 0, "position 5"}, std::tuple{4, 3, "position 4 box 3"},
          std::tuple{7, 1, "position 7 box 1"}, std::tuple{13, 0, "position 13"}}) {
        try {
            t(k, box);
            ADD_FAILURE() << named << " found";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

// B.1. gives no screen wording, so its Screen stays null and OnScreen falls back to the printed
// words.
constexpr THeadingTable<2> Headings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI", "Miejsce składania deklaracji"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
}};

TEST(SheetCaptionsTest, HeadingsPrintTheFormsWordsAndShowTheScreensWhereGiven) {
    const HeadingTable t(Headings);
    EXPECT_EQ(t.Printed("A."), "A. MIEJSCE SKŁADANIA DEKLARACJI");
    EXPECT_EQ(t.OnScreen("A."), "A. Miejsce składania deklaracji");
    EXPECT_EQ(t.OnScreen("B.1."), "B.1. DANE IDENTYFIKACYJNE");
    // "B." is only the beginning of "B.1.", so a key has to match whole.
    EXPECT_THROW(t.Printed("B."), std::out_of_range);
}

// The builders of an edition's tables from shared pieces: a run of positions, a neighbour's
// table reworded (the changes given in place or as a table of their own), headings worded
// otherwise, and a coordinate table that begins with a neighbour's records.
constexpr bool Same(const char* a, const char* b) {
    // Compares characters; == on two const char* would compare addresses. Neither argument may be
    // null.
    return std::string_view(a) == b;
}
constexpr auto Run = RunCaptions(11, {"a", "b", "c"});
static_assert(Run[0].K == 11 && Run[2].K == 13 && Run[2].Box == 0 && Same(Run[1].Text, "b"));
constexpr TCaptionTable<1> ChangeOf4 = {{{4, 2, "2. zmiana"}}};
// The changes nest: the inner call replaces 4/2 from a table, the outer one 12/0 in place, and the
// other rows keep their text.
constexpr auto Reworded = RewordedCaptions(RewordedCaptions(Sample, ChangeOf4), {{12, 0, "Data"}});
static_assert(Same(Reworded[2].Text, "2. zmiana") && Same(Reworded[4].Text, "Data") &&
              Same(Reworded[1].Text, Sample[1].Text));
// A reworded heading is replaced whole: A. had a screen wording and loses it, because the change
// gives none.
constexpr auto Worded = RewordedHeadings(ScreenWorded(Headings, {{"B.1.", "Dane"}}), {{"A.", "MIEJSCE"}});
static_assert(Same(Worded[1].Screen, "Dane") && Same(Worded[0].Text, "MIEJSCE") &&
              Worded[0].Screen == nullptr);
constexpr TWspTable<3> Neighbour = {{{1, {10, 20}}, {2, {30, 40}}, {3, {50, 60}}}};
// The first two records are kept and the new ones follow, 2 + 2 = 4; the neighbour's own record 3
// (50, 60) gives way to (7, 8).
constexpr auto After = WspAfter<2>(Neighbour, {{3, {7, 8}}, {4, {9, 10}}});
static_assert(After.size() == 4 && After[1].K == 2 && After[1].Point.Y == 40 && After[2].Point.X == 7 &&
              After[3].K == 4);

} // namespace

namespace texts {

constexpr TTextTable<2> Base = {{
    {"title", "DEKLARACJA"},
    {"notes", "1) Kwoty w złotych.\n2) Suma wypłat.", "1) Kwoty w złotych."},
}};
constexpr TTextTable<2> Reworded = RewordedTexts(Base, {{"title", "ZEZNANIE"}});
static_assert(TextKeysUnique(Base) && TextKeysUnique(JoinedTexts(Base, TTextTable<1>{{{"extra", "x"}}})));
// Joining drops no duplicates: "title" and "notes" both occur twice here.
static_assert(!TextKeysUnique(JoinedTexts(Base, Reworded)));

TEST(SheetTextsTest, PrintTheFormsWordsShowTheScreensAndThrowForAMissingKey) {
    const TextTable t(Base), r(Reworded);
    EXPECT_STREQ(t.Printed("notes"), "1) Kwoty w złotych.\n2) Suma wypłat.");
    EXPECT_STREQ(t.OnScreen("notes"), "1) Kwoty w złotych.");
    EXPECT_STREQ(t.OnScreen("title"), "DEKLARACJA");
    EXPECT_STREQ(r.Printed("title"), "ZEZNANIE");
    EXPECT_STREQ(r.Printed("notes"), t.Printed("notes"));
    try {
        t.Printed("footer");
        ADD_FAILURE() << "a text the table lacks was found";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("footer"), std::string::npos) << e.what();
    }
}

} // namespace texts

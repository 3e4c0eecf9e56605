// A sheet's captions are found by position and box, and a caption the sheet lacks stops the
// description that asks for it instead of printing an empty caption.

#include "sheets/SheetCaptions.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

constexpr TCaptionTable<5> Sample = {{
    {4, 0, "Cel złożenia formularza"},
    {4, 1, "1. zgłoszenie identyfikacyjne"},
    {4, 2, "2. aktualizacja danych"},
    {7, 0, "Nazwa pełna"},
    {12, 0, "Data urodzenia"},
}};
static_assert(CaptionsOrdered(Sample));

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

constexpr THeadingTable<2> Headings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI", "Miejsce składania deklaracji"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
}};

TEST(SheetCaptionsTest, HeadingsPrintTheFormsWordsAndShowTheScreensWhereGiven) {
    const HeadingTable t(Headings);
    EXPECT_EQ(t.Printed("A."), "A. MIEJSCE SKŁADANIA DEKLARACJI");
    EXPECT_EQ(t.OnScreen("A."), "A. Miejsce składania deklaracji");
    EXPECT_EQ(t.OnScreen("B.1."), "B.1. DANE IDENTYFIKACYJNE");
    EXPECT_THROW(t.Printed("B."), std::out_of_range);
}

} // namespace

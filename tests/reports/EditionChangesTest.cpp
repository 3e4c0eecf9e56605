/*
 * Checks how a list of caption changes turns one edition's page into another's. Each test draws a
 * fresh page with the sheet writer, passes it with a page number and the changes to
 * ChangeCaptions, which edits the page in place, and then reads the captions back. A change that
 * can't be matched to one caption must end in std::logic_error.
 */
#include "reports/EditionChanges.h"

#include "reports/SheetWriter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A page of a neighbouring edition: a numbered box, a part's head, an amount row of
// position 27 and a text of the same words elsewhere.
PageDescription Neighbour() {
    PageDescription p = sheet::NewPage(QStringLiteral("T"), {});
    sheet::Writer s{p};
    s.GreyBox(80, 5, 60, 12, QStringLiteral("2. Nr dokumentu"));
    s.Heading(20, QStringLiteral("E.3. INNE ODLICZENIA"));
    s.AmountRow(30, 8, QStringLiteral("Podstawa obliczenia podatku"), 27, 130, true);
    s.Grey(0, 40, 100, 8, QStringLiteral("Podstawa obliczenia podatku"));
    return p;
}

// Compares whole captions, so a reworded caption that merely begins with the old words doesn't
// count as the old one.
int CountOf(const PageDescription& p, const char* caption) {
    return static_cast<int>(
        std::ranges::count(p.Components, QString::fromUtf8(caption), &PageComponent::Caption));
}

TEST(EditionChangesTest, AChangeRewordsTheCaptionItNamesOnItsPageOnly) {
    constexpr CaptionChange changes[] = {
        {1, AtPosition(2), "2. Nr dokumentu", "2. Numer dokumentu"},
        {1, AtPart("E.3."), "E.3. INNE ODLICZENIA", "E.3. INNE ODLICZENIA, NIEWYMIENIONE"},
        {2, AtPosition(99), "x", "y"}, // another page's: not looked for here
    };
    PageDescription p = Neighbour();
    ChangeCaptions(p, 1, changes);
    EXPECT_EQ(p.Find(QStringLiteral("b1"))->Caption, QStringLiteral("2. Numer dokumentu"));
    EXPECT_EQ(CountOf(p, "E.3. INNE ODLICZENIA, NIEWYMIENIONE"), 1);
    EXPECT_EQ(CountOf(p, "E.3. INNE ODLICZENIA"), 0);
}

TEST(EditionChangesTest, TheRowTextOfAPositionIsTheTextEndingAtItsAmountBox) {
    // The grey text at 40 reads like position 27's row but does not end at its box.
    PageDescription p = Neighbour();
    constexpr CaptionChange change[] = {{1, AtPosition(27), "Podstawa obliczenia podatku", "Podstawa"}};
    ChangeCaptions(p, 1, change);
    // One of each shows that only the row's text was reworded: the two began with equal captions,
    // so the words alone could not tell them apart.
    EXPECT_EQ(CountOf(p, "Podstawa"), 1);
    EXPECT_EQ(CountOf(p, "Podstawa obliczenia podatku"), 1);
}

TEST(EditionChangesTest, AChangeThatNoLongerMatchesStopsThePage) {
    const struct {
        const char* name;
        CaptionChange change;
    } cases[] = {
        {"the neighbour's words changed", {1, AtPosition(2), "2. Nr dok.", "2. Numer dokumentu"}},
        {"no such position", {1, AtPosition(5), "5. Urząd", "5. Urząd skarbowy"}},
        {"no such part", {1, AtPart("F.1."), "F.1. X", "F.1. Y"}},
        {"two captions of one position", {1, AtPosition(27), "Podstawa obliczenia podatku", "x"}},
    };
    for (const auto& c : cases) {
        // A new page for each case keeps the box added below out of the other cases.
        PageDescription p = Neighbour();
        // The change's old words still match the row's text here; the added box gives position 27
        // a second caption, and that alone must cause the throw.
        if (std::string(c.name) == "two captions of one position")
            sheet::Writer{p}.GreyBox(0, 50, 100, 8, QStringLiteral("27. Druga"));
        EXPECT_THROW(ChangeCaptions(p, 1, std::span(&c.change, 1)), std::logic_error) << c.name;
    }
}

} // namespace

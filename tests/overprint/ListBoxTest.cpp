// Every overprinted list keeps to the box its report page knows: each list's box is that
// page's, and filled at their largest and printed at every print font the font dialog offers,
// its lines are of one size and inside the box, set apart from every other value on the page,
// and a list not printed whole is told. Every family's rows of the table of editions are read
// here, so that a list of an edition added to the table is met as well.

#include "EveryEdition.h"
#include "Largest.h"
#include "core/Kinds.h"
#include "records/CurrentRecords.h"
#include "reports/ReportPage.h"
#include "sheets/pit/FPit13Captions.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// The lines an item prints, where the record keeps them: a member, or a slot the record
// keeps by position.
template <class R> const QStringList* ListOf(const R& r, const PrintSource<R>& source) {
    if (const auto member = std::get_if<QStringList R::*>(&source))
        return &(r.**member);
    if (const auto reached = std::get_if<const QStringList& (*)(const R&)>(&source))
        return &(*reached)(r);
    return nullptr;
}

// A list's box is the one its report page knows: its lines' place from the line where the
// first stands, the height they may rise above it, and the width right of its point (on the
// PIT-13 pages, which draw the form from the sheet's corner, right of the point moved there).
TEST(ListBoxTest, EveryListBoxIsTheBoxOfItsReportPage) {
    const CurrentRecords records;
    int boxes = 0;
    EveryRow([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        if (!row.ReportPages)
            return;
        const R probe;
        const ReportPages pages = row.ReportPages();
        const auto items = row.PrintItems();
        const double corner = row.Kind == Kind::Pit13 ? Pit13_10Sheet.CornerX : 0;
        for (std::size_t p = 0; p < items.size() && p < pages.size(); ++p)
            for (const PrintItem<R>& item : items[p]) {
                if (item.Op != PrintOp::Lines)
                    continue;
                ++boxes;
                const std::string at = row.Title().toStdString() + " list " + std::to_string(item.K);
                ASSERT_TRUE(item.Boxed()) << at;
                const QStringList* lines = ListOf(probe, item.Source);
                ASSERT_NE(lines, nullptr) << at;
                const PageDescription& d = pages[p]->Description();
                const auto part = std::ranges::find_if(d.Components, [&](const PageComponent& c) {
                    const FieldEntry<R>* f =
                        c.Kind == PartKind::Memo ? record::FieldByName<R>(c.Member) : nullptr;
                    return f && record::HeldType(*f) == 3 && &record::Ref<QStringList>(probe, *f) == lines;
                });
                ASSERT_NE(part, d.Components.end()) << at;
                const double x = row.Sheet.Points[item.K].X + item.Dx + corner;
                EXPECT_NEAR(item.Box.Above, part->FirstLine, 0.01) << at;
                EXPECT_NEAR(item.Box.Below, part->Place.Height - part->FirstLine, 0.01) << at;
                EXPECT_NEAR(item.BoxWidth, d.Margins.Left + part->Place.Left + part->Place.Width - x, 0.01)
                    << at;
            }
    });
    EXPECT_GT(boxes, 0);
}

// A page that prints a list, as the table of editions names its edition.
struct ListPage {
    std::string Name;
    std::uint8_t Kind;
    const char* Edition;
    int Page;
};

// Every page of every edition that prints a list, named by its row's title
// ("PIT_5_14Page2"), so that an edition added to the table is met here as well.
std::vector<ListPage> ListPages() {
    std::vector<ListPage> pages;
    EveryRow([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        const std::string name = CaseNameOf(row.Title());
        const auto items = row.PrintItems();
        for (std::size_t p = 0; p < items.size(); ++p)
            if (std::ranges::any_of(items[p], [](const PrintItem<R>& i) { return i.Op == PrintOp::Lines; }))
                pages.push_back(
                    {name + "Page" + std::to_string(p + 1), row.Kind, row.Edition, static_cast<int>(p + 1)});
    });
    return pages;
}

void PrintTo(const ListPage& p, std::ostream* os) {
    *os << p.Name;
}

// Filled at its largest and printed at each print font on a canvas whose characters and
// lines grow with the font (a character 2.2 mm wide at 11 points, a line 4.4 mm high).
class ListsInTheirBoxesTest : public EditionPrintFixture,
                              public testing::WithParamInterface<std::tuple<ListPage, int>> {};

TEST_P(ListsInTheirBoxesTest, ListsInsideTheirBoxesAndApartFromEveryOtherValue) {
    const auto& [page, size] = GetParam();
    PrintFontSize = size;
    SizedCanvas sized;
    sized.WidthPerPoint = 2;
    const ScopedCanvas scoped(sized);
    int lists = 0;
    EveryRow([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        if (row.Kind != page.Kind || std::string_view(row.Edition) != page.Edition)
            return;
        R& r = **row.Current;
        largest::FillLargest(r);
        const CutValues cut;
        row.Overprint.Pages[static_cast<std::size_t>(page.Page - 1)]();

        const auto place = [&sized](std::size_t i) {
            const Drawn& d = sized.Texts[i];
            const int at = sized.DrawnAt[i];
            return QRect(d.X, d.Y, 2 * at * static_cast<int>(d.Text.size()), 4 * at);
        };
        for (std::size_t i = 0; i < sized.Texts.size(); ++i)
            for (std::size_t j = i + 1; j < sized.Texts.size(); ++j)
                if (place(i).intersects(place(j)))
                    ADD_FAILURE() << "over each other: " << testing::PrintToString(sized.Texts[i]) << " and "
                                  << testing::PrintToString(sized.Texts[j]);

        // At 254 dpi ten pixels to the millimetre, the printer from the sheet's corner.
        const WspTable table = row.Sheet.Points;
        const auto items = row.PrintItems();
        for (const PrintItem<R>& item : items[static_cast<std::size_t>(page.Page - 1)]) {
            if (item.Op != PrintOp::Lines)
                continue;
            ++lists;
            const std::string at = "list " + std::to_string(item.K);
            const int x = static_cast<int>(std::lround((table[item.K].X + item.Dx) * 10));
            const float y = item.KY ? table[item.KY].Y + item.Dy : table[item.K].Y;
            const auto top = std::lround((y - item.Box.Above) * 10),
                       bottom = std::lround((y + item.Box.Below) * 10);
            int shown = 0, total = 0;
            std::set<int> sizes;
            for (const QString& line : overprint::Read<QStringList>(r, item.Source)) {
                total += static_cast<int>(line.size());
                for (std::size_t i = 0; i < sized.Texts.size(); ++i) {
                    const Drawn& d = sized.Texts[i];
                    if (d.X != x || d.Text.isEmpty() || !TPrn::UpperCased(line).startsWith(d.Text))
                        continue;
                    shown += static_cast<int>(d.Text.size());
                    sizes.insert(sized.DrawnAt[i]);
                    EXPECT_GE(d.Y, top) << at << ": " << testing::PrintToString(d);
                    EXPECT_LE(d.Y + 4 * sized.DrawnAt[i], bottom) << at << ": " << testing::PrintToString(d);
                }
            }
            EXPECT_GT(shown, 0) << at;
            EXPECT_EQ(sizes.size(), 1u) << at;
            const bool told = std::ranges::any_of(cut.Values(), [&](const CutValue& v) {
                return v.Position == overprint::PositionOf(item) && !v.Outside();
            });
            EXPECT_EQ(told, shown < total) << at;
        }
    });
    EXPECT_GT(lists, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, ListsInTheirBoxesTest,
                         testing::Combine(testing::ValuesIn(ListPages()), testing::Range(6, 16)),
                         [](const testing::TestParamInfo<std::tuple<ListPage, int>>& row) {
                             return std::get<0>(row.param).Name + "At" +
                                    std::to_string(std::get<1>(row.param));
                         });

} // namespace

// The lists the forms box keep to the box their report page knows: each such list's box is
// that page's, and filled at their largest and printed at every print font the font dialog
// offers, their lines are of one size and inside the box, set apart from every other value
// on the page, and a list not printed whole is told. The PIT and PCC overprints box their
// lists; their rows of the table of editions are read here.

#include "Largest.h"
#include "RecordingCanvas.h"
#include "core/Kinds.h"
#include "core/PrintSettings.h"
#include "records/CurrentRecords.h"
#include "reports/ReportPage.h"
#include "shell/EditionsPccCitIft.h"
#include "shell/EditionsPit.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// Calls visit with the rows of the families whose overprints box their lists.
template <class Visit> void BoxingRows(Visit&& visit) {
    declaration_forms::PitRows(visit);
    declaration_forms::PccCitIftRows(visit);
}

// A list's box is the one its report page knows: its lines' place from the line where the
// first stands, the height they may rise above it, and the width right of its point.
TEST(ListBoxTest, EveryListBoxIsTheBoxOfItsReportPage) {
    const CurrentRecords records;
    int boxes = 0;
    BoxingRows([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        if (!row.ReportPages)
            return;
        const R probe;
        const ReportPages pages = row.ReportPages();
        const auto items = row.PrintItems();
        for (std::size_t p = 0; p < items.size() && p < pages.size(); ++p)
            for (const PrintItem<R>& item : items[p]) {
                if (item.Op != PrintOp::Lines || !item.Boxed())
                    continue;
                ++boxes;
                const std::string at = row.Title().toStdString() + " list " + std::to_string(item.K);
                const auto member = std::get_if<QStringList R::*>(&item.Source);
                ASSERT_NE(member, nullptr) << at;
                const PageDescription& d = pages[p]->Description();
                const auto part = std::ranges::find_if(d.Components, [&](const PageComponent& c) {
                    const FieldEntry<R>* f =
                        c.Kind == PartKind::Memo ? record::FieldByName<R>(c.Member) : nullptr;
                    return f && record::HeldType(*f) == 3 &&
                           &record::Ref<QStringList>(probe, *f) == &(probe.**member);
                });
                ASSERT_NE(part, d.Components.end()) << at;
                const double x = row.Sheet.Points[item.K].X + item.Dx;
                EXPECT_NEAR(item.Box.Above, part->FirstLine, 0.01) << at;
                EXPECT_NEAR(item.Box.Below, part->Place.Height - part->FirstLine, 0.01) << at;
                EXPECT_NEAR(item.BoxWidth, d.Margins.Left + part->Place.Left + part->Place.Width - x, 0.01)
                    << at;
            }
    });
    EXPECT_GT(boxes, 0);
}

// A page whose lists the form boxes, as the table of editions names its edition.
struct ListPage {
    std::string Name;
    std::uint8_t Kind;
    const char* Edition;
    int Page;
};

// Every page of every edition of those families that boxes a list, named by its row's title
// ("PIT_5_14Page2"), so that an edition added to the table is met here as well.
std::vector<ListPage> BoxedPages() {
    std::vector<ListPage> pages;
    BoxingRows([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        const std::string name = CaseNameOf(row.Title());
        const auto items = row.PrintItems();
        for (std::size_t p = 0; p < items.size(); ++p)
            if (std::ranges::any_of(
                    items[p], [](const PrintItem<R>& i) { return i.Op == PrintOp::Lines && i.Boxed(); }))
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
class ListsInTheirBoxesTest : public CanvasFixture,
                              public testing::WithParamInterface<std::tuple<ListPage, int>> {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
    }
    void TearDown() override {
        records_.reset();
        PrintFontSize = 11;
        CanvasFixture::TearDown();
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_P(ListsInTheirBoxesTest, ListsInsideTheirBoxesAndApartFromEveryOtherValue) {
    const auto& [page, size] = GetParam();
    PrintFontSize = size;
    SizedCanvas sized;
    sized.WidthPerPoint = 2;
    const ScopedCanvas scoped(sized);
    int lists = 0;
    BoxingRows([&](const auto& row) {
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
        for (const PrintItem<R>& item : row.PrintItems()[static_cast<std::size_t>(page.Page - 1)]) {
            if (item.Op != PrintOp::Lines || !item.Boxed())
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
                         testing::Combine(testing::ValuesIn(BoxedPages()), testing::Range(6, 16)),
                         [](const testing::TestParamInfo<std::tuple<ListPage, int>>& row) {
                             return std::get<0>(row.param).Name + "At" +
                                    std::to_string(std::get<1>(row.param));
                         });

} // namespace

// The page lists of the form editions, found for each row of the table of editions by its
// title (or its form's, or its neighbour's: KeptTitle): each list gives its pages in order, every data
// component of each page bound to its record, the form's title on its pages, and on the forms that carry one,
// a footer naming the form, the page's number and the edition, with the first page's top margin narrower than
// the others'. A row without a list fails.

#include "PageTesting.h"
#include "records/CurrentRecords.h"
#include "reports/QRPit.h"
#include "shell/EditionRows.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The footer names its form, its page and the edition of the row's record.
struct ListFooter {
    TFormularz Formularz;
    std::vector<double> Tops; // the footer's top on each page, mm; not checked when empty
};

struct PageList {
    const char* Name; // the title of its row, or its form's name for every edition (KeptTitle)
    std::size_t Count;
    const char* Title = nullptr; // not checked when null
    std::optional<ListFooter> Footer;
};

void PrintTo(const PageList& list, std::ostream* os) {
    *os << list.Name;
}

const std::vector<PageList>& PageLists() {
    static const std::vector<PageList> lists = {
        {"PIT-5 (15)", 4, nullptr, ListFooter{TFormularz::fmPit5, {}}},
        {"PIT-5 (14)", 4, nullptr, ListFooter{TFormularz::fmPit5, {}}},
        {"PIT-5 (13)", 4, nullptr, ListFooter{TFormularz::fmPit5, {}}},
        {"PIT-5L (3)", 3, nullptr, ListFooter{TFormularz::fmPit5L, {269.3, 270.1, 269.9}}},
        {"PIT-5L (2)", 3, nullptr, ListFooter{TFormularz::fmPit5L, {269.3, 270.1, 269.9}}},
        {"PIT-5L (1)", 3, nullptr, ListFooter{TFormularz::fmPit5L, {278.1, 278.1, 278.1}}},
        {"PIT-8A", 2, "PIT-8A", std::nullopt},
        {"PIT-11/8B", 2, "PIT-11/8B", std::nullopt},
        {"PIT-13", 2, "PIT-13", std::nullopt},
        {"NIP-1 (3)", 4, "NIP-1", std::nullopt},
        {"NIP-2 (3)", 4, "NIP-2", std::nullopt},
        {"NIP-3 (3)", 2, "NIP-3", std::nullopt},
        {"NIP-1/A", 2, "NIP-1/A", std::nullopt},
        {"NIP-2/A (3)", 2, "NIP-2/A", std::nullopt},
        {"NIP-B (3)", 2, "NIP-B", std::nullopt},
        {"NIP-C (3)", 2, "NIP-C", std::nullopt},
        {"NIP-D (3)", 2, "NIP-D", std::nullopt},
        {"NIP-1 (4)", 4, "NIP-1", std::nullopt},
        {"NIP-2 (4)", 4, "NIP-2", std::nullopt},
        {"NIP-3 (4)", 2, "NIP-3", std::nullopt},
        {"NIP-2/A (4)", 2, "NIP-2/A", std::nullopt},
        {"NIP-B (4)", 2, "NIP-B", std::nullopt},
        {"NIP-C (4)", 2, "NIP-C", std::nullopt},
        {"NIP-D (4)", 2, "NIP-D", std::nullopt},
        {"PIT-4 (17)", 2, "PIT-4", ListFooter{TFormularz::fmPit4, {273.8, 270.9}}},
        {"PIT-4 (16)", 2, "PIT-4", ListFooter{TFormularz::fmPit4, {273.8, 270.9}}},
        {"PIT-4 (15)", 2, "PIT-4", ListFooter{TFormularz::fmPit4, {273.8, 273.6}}},
        // The VAT-7 and VAT-UE pages carry the title on their first page alone.
        {"VAT-7 (9)", 2, nullptr, std::nullopt},
        {"VAT-7 (8)", 2, nullptr, std::nullopt},
        {"VAT-UE", 2, nullptr, std::nullopt},
        {"VAT-UE/A", 2, nullptr, std::nullopt},
        {"VAT-UE/B", 2, nullptr, std::nullopt},
        {"VAT-R", 2, "VAT-R", std::nullopt},
        {"VAT-R/UE", 1, nullptr, std::nullopt},
        {"VAT-Z", 1, "VAT-Z", std::nullopt},
        {"PCC-1", 4, "PCC-1", std::nullopt},
        {"PCC-2", 1, "PCC-2", std::nullopt},
        {"CIT-2", 2, "CIT-2", ListFooter{TFormularz::fmCit2, {280.5, 281}}},
        {"IFT-1/IFT-1R", 2, "IFT-1/IFT-1R", std::nullopt},
    };
    return lists;
}

// Whether a list is kept under `name`.
bool Listed(const QString& name) {
    return std::ranges::any_of(PageLists(),
                               [&](const PageList& l) { return QString::fromUtf8(l.Name) == name; });
}

// The pages of an edition whose record is of edition `version` against its list.
void CheckPages(const PageList& list, const ReportPages& pages, const QString& version) {
    ASSERT_EQ(pages.size(), list.Count);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "page " << i + 1);
        const TReportPage& page = *pages[i];
        EXPECT_TRUE(page.UnboundSources().isEmpty());
        if (list.Title) {
            EXPECT_EQ(page.Report.ReportTitle, QString::fromUtf8(list.Title));
            if (i == 0) {
                EXPECT_EQ(page.Description().Title, QString::fromUtf8(list.Title));
            }
        }
        if (!list.Footer)
            continue;
        const auto* footer = page.Report.Find<TQRPitFooter>(QStringLiteral("Footer"));
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->Formularz(), list.Footer->Formularz);
        EXPECT_EQ(footer->PageNo(), static_cast<int>(i) + 1);
        EXPECT_EQ(footer->Version, version);
        if (!list.Footer->Tops.empty()) {
            EXPECT_DOUBLE_EQ(page.Description().Footer->Place.Top, list.Footer->Tops.at(i));
        }
        EXPECT_EQ(page.Report.Margins.Top, i == 0 ? 4.0 : 5.0);
    }
}

class PageListTest : public testing::TestWithParam<PageList> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

// Each list against every edition that keeps it: its own, or one its neighbour's fits.
TEST_P(PageListTest, PagesInOrderWithTheirTitleAndFooter) {
    const PageList& list = GetParam();
    ASSERT_TRUE(declaration_forms::NamesRowOrForm(QString::fromUtf8(list.Name)))
        << list.Name << " names no edition";
    declaration_forms::EveryRow([&](const auto& row) {
        if (declaration_forms::KeptTitle(row.Title(), Listed) != QString::fromUtf8(list.Name))
            return;
        SCOPED_TRACE(row.Title().toStdString());
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        CheckPages(list, row.ReportPages(), QString::fromLatin1(R::Wersja));
    });
}

TEST(PageListsTest, EveryEditionHasItsList) {
    declaration_forms::EveryRow([](const auto& row) {
        EXPECT_FALSE(declaration_forms::KeptTitle(row.Title(), Listed).isEmpty())
            << row.Title().toStdString() << " has no page list";
    });
}

INSTANTIATE_TEST_SUITE_P(Editions, PageListTest, testing::ValuesIn(PageLists()),
                         [](const testing::TestParamInfo<PageList>& row) {
                             return CaseNameOf(std::string_view(row.param.Name));
                         });

} // namespace

// The page lists of the form editions, one row each: each list gives its pages in order,
// every data component of each page bound to its record, the form's title on its pages,
// and on the forms that carry one, a footer naming the form, the page's number and the
// edition, with the first page's top margin narrower than the others'.

#include "PageTesting.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "reports/QRPit.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "sheets/pit/FPit5L_1Captions.h"

#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ListFooter {
    TFormularz Formularz;
    const char* Version;
    std::vector<double> Tops; // the footer's top on each page, mm; not checked when empty
};

struct PageList {
    const char* Name;
    ReportPages (*Pages)();
    std::size_t Count;
    const char* Title = nullptr; // not checked when null
    std::optional<ListFooter> Footer;
};

void PrintTo(const PageList& list, std::ostream* os) {
    *os << list.Name;
}

const std::vector<PageList>& PageLists() {
    static const std::vector<PageList> lists = {
        {"PIT-5 edition 15", Pit5PageTable::Pages<&CurrentPit5_15>, 4, nullptr,
         ListFooter{TFormularz::fmPit5, "15", {}}},
        {"PIT-5 edition 14", Pit5PageTable::Pages<&CurrentPit5_14>, 4, nullptr,
         ListFooter{TFormularz::fmPit5, "14", {}}},
        {"PIT-5 edition 13", Pit5PageTable::Pages<&CurrentPit5>, 4, nullptr,
         ListFooter{TFormularz::fmPit5, "13", {}}},
        {"PIT-5L edition 3", Pit5LPreview<&CurrentPit5L_3, Pit5L_3Sheet>, 3, nullptr,
         ListFooter{TFormularz::fmPit5L, "3", {269.3, 270.1, 269.9}}},
        {"PIT-5L edition 2", Pit5LPreview<&CurrentPit5L_2, Pit5L_2Sheet>, 3, nullptr,
         ListFooter{TFormularz::fmPit5L, "2", {269.3, 270.1, 269.9}}},
        {"PIT-5L edition 1", Pit5LPreview<&CurrentPit5L, Pit5L_1Sheet>, 3, nullptr,
         ListFooter{TFormularz::fmPit5L, "1", {278.1, 278.1, 278.1}}},
        {"PIT-8A", Pit8APageTable::Pages<&CurrentPit8A>, 2, "PIT-8A", std::nullopt},
        {"PIT-11", Pit8APageTable::Pages<&CurrentPit11>, 2, "PIT-11/8B", std::nullopt},
        {"PIT-13", Pit8APageTable::Pages<&CurrentPit13>, 2, "PIT-13", std::nullopt},
        {"NIP-1 edition 3", NipEdition3PageTable::Pages<&CurrentNip1>, 4, "NIP-1", std::nullopt},
        {"NIP-2 edition 3", NipEdition3PageTable::Pages<&CurrentNip2>, 4, "NIP-2", std::nullopt},
        {"NIP-3 edition 3", NipEdition3PageTable::Pages<&CurrentNip3>, 2, "NIP-3", std::nullopt},
        {"NIP-1/A edition 3", NipEdition3PageTable::Pages<&CurrentNip1A>, 2, "NIP-1/A", std::nullopt},
        {"NIP-2/A edition 3", NipEdition3PageTable::Pages<&CurrentNip2A>, 2, "NIP-2/A", std::nullopt},
        {"NIP-B edition 3", NipEdition3PageTable::Pages<&CurrentNipB>, 2, "NIP-B", std::nullopt},
        {"NIP-C edition 3", NipEdition3PageTable::Pages<&CurrentNipC>, 2, "NIP-C", std::nullopt},
        {"NIP-D edition 3", NipEdition3PageTable::Pages<&CurrentNipD>, 2, "NIP-D", std::nullopt},
    };
    return lists;
}

class PageListTest : public testing::TestWithParam<PageList> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(PageListTest, PagesInOrderWithTheirTitleAndFooter) {
    const PageList& list = GetParam();
    const ReportPages pages = list.Pages();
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
        EXPECT_EQ(footer->Version, QString::fromLatin1(list.Footer->Version));
        if (!list.Footer->Tops.empty()) {
            EXPECT_DOUBLE_EQ(page.Description().Footer->Place.Top, list.Footer->Tops.at(i));
        }
        EXPECT_EQ(page.Report.Margins.Top, i == 0 ? 4.0 : 5.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, PageListTest, testing::ValuesIn(PageLists()),
                         [](const testing::TestParamInfo<PageList>& row) {
                             std::string name;
                             for (const char* c = row.param.Name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace

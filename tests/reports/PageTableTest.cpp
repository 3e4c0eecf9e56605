// An edition's preview holds its pages that do something of their own: such a page stands in
// the edition's list at its page number, not a plain page of the same description.

#include "PageTesting.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentRecords.h"
#include "reports/pcc/PccPages.h"

#include <gtest/gtest.h>

namespace {

template <class Page> bool Is(const TReportPage& page) {
    return dynamic_cast<const Page*>(&page) != nullptr;
}

} // namespace

TEST(PageTableTest, ListsHoldThePagesWithBehaviourOfTheirOwn) {
    page_testing::DefaultPrintSettings settings;
    CurrentRecords records;
    struct Case {
        const char* Name;
        ReportPages (*Make)();
        std::size_t Count;
        std::size_t At;
        bool (*IsOwn)(const TReportPage&);
    };
    for (const Case& c :
         {Case{"PCC-1 page 2", Pcc1Preview<&CurrentPcc1, Pcc1_3Sheet>, 4, 1, Is<TPCC1_2_4Prev>},
          Case{"PCC-1 page 3", Pcc1Preview<&CurrentPcc1, Pcc1_3Sheet>, 4, 2, Is<TPCC1_3_4Prev>}}) {
        const ReportPages pages = c.Make();
        ASSERT_EQ(pages.size(), c.Count) << c.Name;
        EXPECT_TRUE(c.IsOwn(*pages[c.At])) << c.Name;
    }
}

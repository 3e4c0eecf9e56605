// Every unit's coordinate table against what its pages read: the count of records, the
// records numbered 1, 2, 3 ... without a gap, no 0/0 record read by a page, no placed
// record left unread, and every point on the A4 sheet.
//
// A unit joins by adding its row to Units().

#include "overprint/pit/FPit5Druk.h"
#include "overprint/pit/FPit5Wsp.h"
#include "overprint/pit/FPit5_14Druk.h"
#include "overprint/pit/FPit5_14Wsp.h"
#include "overprint/pit/FPit5_15Druk.h"
#include "overprint/pit/FPit5_15Wsp.h"
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7Wsp.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVat7_9Wsp.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

struct UnitTable {
    const char* Name;
    WspTable Table;
    std::size_t Count;      // the number of records the form's table has
    std::vector<int> Used;  // the records the pages read
    std::set<int> Unread{}; // placed records that no page reads
};

std::vector<UnitTable> Units() {
    return {
        {"Vat7_9Wsp", Vat7_9Wsp, 78, UsedRecords<TVat7_9>({Vat7_9Page1Items(), Vat7_9Page2Items()})},
        {"Vat7Wsp", Vat7Wsp, 78, UsedRecords<TVat7>({Vat7Page1Items(), Vat7Page2Items()})},
        {"Pit5_15Wsp", Pit5_15Wsp, 155,
         UsedRecords<TPit5_15>(
             {Pit5_15PageItems(1), Pit5_15PageItems(2), Pit5_15PageItems(3), Pit5_15PageItems(4)})},
        {"Pit5_14Wsp", Pit5_14Wsp, 155,
         UsedRecords<TPit5_14>(
             {Pit5_14PageItems(1), Pit5_14PageItems(2), Pit5_14PageItems(3), Pit5_14PageItems(4)})},
        {"Pit5Wsp", Pit5Wsp, 138,
         UsedRecords<TPit5>({Pit5PageItems(1), Pit5PageItems(2), Pit5PageItems(3), Pit5PageItems(4)})},
    };
}

bool IsZero(const TWspPoint& p) {
    return p.X == 0 && p.Y == 0;
}

TEST(WspTablesTest, EveryTableMatchesItsPages) {
    constexpr float SheetWidth = 210, SheetHeight = 297;
    for (const UnitTable& u : Units()) {
        SCOPED_TRACE(u.Name);
        EXPECT_EQ(u.Table.size(), u.Count);
        const std::set<int> used(u.Used.begin(), u.Used.end());
        int k = 0;
        for (const TWspRecord& r : u.Table.Records()) {
            ++k;
            EXPECT_EQ(r.K, k) << "numbering";
            const TWspPoint& p = r.Point;
            EXPECT_TRUE(p.X >= 0 && p.X <= SheetWidth && p.Y >= 0 && p.Y <= SheetHeight)
                << "record " << k << " off the sheet: " << p.X << '/' << p.Y;
            if (IsZero(p))
                EXPECT_FALSE(used.contains(k)) << "record " << k << " is 0/0 and read";
            else
                EXPECT_TRUE(used.contains(k) || u.Unread.contains(k)) << "record " << k << " is never read";
        }
        for (int used_k : u.Used)
            EXPECT_TRUE(used_k >= 1 && static_cast<std::size_t>(used_k) <= u.Table.size())
                << "record " << used_k << " outside the table";
    }
}

} // namespace

// Every unit's coordinate table against what its pages read: the count of records, the
// records numbered 1, 2, 3 ... without a gap, no 0/0 record read by a page, no placed
// record left unread, and every point on the A4 sheet.
//
// A unit joins by adding its row to Units().

#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "overprint/nip/FNip1ADruk.h"
#include "overprint/nip/FNip1Druk.h"
#include "overprint/nip/FNip1_4Druk.h"
#include "overprint/nip/FNip2ADruk.h"
#include "overprint/nip/FNip2A_4Druk.h"
#include "overprint/nip/FNip2Druk.h"
#include "overprint/nip/FNip2_4Druk.h"
#include "overprint/nip/FNip3Druk.h"
#include "overprint/nip/FNip3_4Druk.h"
#include "overprint/nip/FNipBDruk.h"
#include "overprint/nip/FNipB_4Druk.h"
#include "overprint/nip/FNipCDruk.h"
#include "overprint/nip/FNipC_4Druk.h"
#include "overprint/nip/FNipDDruk.h"
#include "overprint/nip/FNipD_4Druk.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "overprint/pcc/FPcc2Druk.h"
#include "overprint/pit/FPit11_12Druk.h"
#include "overprint/pit/FPit13Druk.h"
#include "overprint/pit/FPit4_15Druk.h"
#include "overprint/pit/FPit4_16Druk.h"
#include "overprint/pit/FPit4_17Druk.h"
#include "overprint/pit/FPit5Druk.h"
#include "overprint/pit/FPit5LDruk.h"
#include "overprint/pit/FPit5L_2Druk.h"
#include "overprint/pit/FPit5L_3Druk.h"
#include "overprint/pit/FPit5_14Druk.h"
#include "overprint/pit/FPit5_15Druk.h"
#include "overprint/pit/FPit8ADruk.h"
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatUEADruk.h"
#include "overprint/vat/FVatUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "sheets/cit/FCit2Wsp.h"
#include "sheets/ift/FIft1Wsp.h"
#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/FNip1Wsp.h"
#include "sheets/nip/FNip1_4Wsp.h"
#include "sheets/nip/FNip2AWsp.h"
#include "sheets/nip/FNip2A_4Wsp.h"
#include "sheets/nip/FNip2Wsp.h"
#include "sheets/nip/FNip2_4Wsp.h"
#include "sheets/nip/FNip3Wsp.h"
#include "sheets/nip/FNip3_4Wsp.h"
#include "sheets/nip/FNipBWsp.h"
#include "sheets/nip/FNipB_4Wsp.h"
#include "sheets/nip/FNipCWsp.h"
#include "sheets/nip/FNipC_4Wsp.h"
#include "sheets/nip/FNipDWsp.h"
#include "sheets/nip/FNipD_4Wsp.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/FPcc2Wsp.h"
#include "sheets/pit/FPit11Wsp.h"
#include "sheets/pit/FPit13Wsp.h"
#include "sheets/pit/FPit4Wsp.h"
#include "sheets/pit/FPit4_16Wsp.h"
#include "sheets/pit/FPit4_17Wsp.h"
#include "sheets/pit/FPit5LWsp.h"
#include "sheets/pit/FPit5L_2Wsp.h"
#include "sheets/pit/FPit5L_3Wsp.h"
#include "sheets/pit/FPit5Wsp.h"
#include "sheets/pit/FPit5_14Wsp.h"
#include "sheets/pit/FPit5_15Wsp.h"
#include "sheets/pit/FPit8AWsp.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Wsp.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUEWsp.h"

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
        {"Cit2Wsp", Cit2Wsp, 58, UsedRecords<TCit2>({Cit2Page1Items(), Cit2Page2Items()})},
        {"Ift1Wsp", Ift1Wsp, 77, UsedRecords<TIft1>({Ift1Page1Items(), Ift1Page2Items()})},
        {"Vat7Wsp", Vat7Wsp, 78, UsedRecords<TVat7>({Vat7Page1Items(), Vat7Page2Items()})},
        {"VatUEWsp", VatUEWsp, 110, UsedRecords<TVatUE>({VatUEPage1Items(), VatUEPage2Items()})},
        {"VatUEAWsp", VatUEAWsp, 222, UsedRecords<TVatUEA>({VatUEAPage1Items(), VatUEAPage2Items()})},
        {"VatUEBWsp", VatUEBWsp, 222, UsedRecords<TVatUEA>({VatUEAPage1Items(), VatUEAPage2Items()})},
        {"VatRWsp", VatRWsp, 77, UsedRecords<TVatR>({VatRPage1Items(), VatRPage2Items()}), {55}},
        {"VatRUEWsp", VatRUEWsp, 20, UsedRecords<TVatRUE>({VatRUEPage1Items()})},
        {"VatZ_4Wsp", VatZ_4Wsp, 32, UsedRecords<TVatZ_4>({VatZ_4Page1Items()})},
        {"Pit5_15Wsp", Pit5_15Wsp, 155,
         UsedRecords<TPit5_15>(
             {Pit5_15PageItems(1), Pit5_15PageItems(2), Pit5_15PageItems(3), Pit5_15PageItems(4)})},
        {"Pit5_14Wsp", Pit5_14Wsp, 155,
         UsedRecords<TPit5_14>(
             {Pit5_14PageItems(1), Pit5_14PageItems(2), Pit5_14PageItems(3), Pit5_14PageItems(4)})},
        {"Pit5Wsp", Pit5Wsp, 138,
         UsedRecords<TPit5>({Pit5PageItems(1), Pit5PageItems(2), Pit5PageItems(3), Pit5PageItems(4)})},
        {"Pit8AWsp", Pit8AWsp, 57, UsedRecords<TPit8A>({Pit8APageItems(1), Pit8APageItems(2)})},
        {"Pit11Wsp", Pit11Wsp, 89, UsedRecords<TPit11>({Pit11PageItems(1), Pit11PageItems(2)})},
        {"Pit13Wsp", Pit13Wsp, 43, UsedRecords<TPit13>({Pit13PageItems(1), Pit13PageItems(2)})},
        {"Pcc1Wsp", Pcc1Wsp, 135,
         UsedRecords<TPcc1>({Pcc1PageItems(1), Pcc1PageItems(2), Pcc1PageItems(3), Pcc1PageItems(4)})},
        {"Pcc2Wsp", Pcc2Wsp, 37, UsedRecords<TPCC2>({Pcc2Page1Items()})},
        {"Pit4Wsp", Pit4Wsp, 59, UsedRecords<TPit4>({Pit4_15PageItems(1), Pit4_15PageItems(2)})},
        {"Pit4_16Wsp", Pit4_16Wsp, 59, UsedRecords<TPit4_16>({Pit4_16PageItems(1), Pit4_16PageItems(2)})},
        {"Pit4_17Wsp", Pit4_17Wsp, 59, UsedRecords<TPit4_17>({Pit4_17PageItems(1), Pit4_17PageItems(2)})},
        {"Pit8AWsp", Pit8AWsp, 57, UsedRecords<TPit8A>({Pit8APageItems(1), Pit8APageItems(2)})},
        {"Pit11Wsp", Pit11Wsp, 89, UsedRecords<TPit11>({Pit11PageItems(1), Pit11PageItems(2)})},
        {"Pit13Wsp", Pit13Wsp, 43, UsedRecords<TPit13>({Pit13PageItems(1), Pit13PageItems(2)})},
        {"Pit5LWsp", Pit5LWsp, 81,
         UsedRecords<TPit5L>({Pit5LPageItems(1), Pit5LPageItems(2), Pit5LPageItems(3)})},
        {"Pit5L_2Wsp", Pit5L_2Wsp, 81,
         UsedRecords<TPit5L_2>({Pit5L_2PageItems(1), Pit5L_2PageItems(2), Pit5L_2PageItems(3)})},
        {"Pit5L_3Wsp", Pit5L_3Wsp, 81,
         UsedRecords<TPit5L_3>({Pit5L_3PageItems(1), Pit5L_3PageItems(2), Pit5L_3PageItems(3)})},
        {"Nip1Wsp", Nip1Wsp, 173,
         UsedRecords<TNip1>({Nip1Page1Items(), Nip1Page2Items(), Nip1Page3Items(), Nip1Page4Items()})},
        {"Nip2Wsp", Nip2Wsp, 182,
         UsedRecords<TNip2>({Nip2Page1Items(), Nip2Page2Items(), Nip2Page3Items(), Nip2Page4Items()})},
        {"Nip3Wsp", Nip3Wsp, 79, UsedRecords<TNip3>({Nip3Page1Items(), Nip3Page2Items()}), {62}},
        {"Nip1AWsp", Nip1AWsp, 49, UsedRecords<TNip1A>({Nip1APage1Items(), Nip1APage2Items()})},
        {"Nip2AWsp", Nip2AWsp, 87, UsedRecords<TNip2A>({Nip2APage1Items(), Nip2APage2Items()})},
        {"NipBWsp", NipBWsp, 86, UsedRecords<TNipB>({NipBPage1Items(), NipBPage2Items()})},
        {"NipCWsp", NipCWsp, 129, UsedRecords<TNipC>({NipCPage1Items(), NipCPage2Items()})},
        {"NipDWsp", NipDWsp, 97, UsedRecords<TNipD>({NipDPage1Items(), NipDPage2Items()})},
        {"Nip1_4Wsp", Nip1_4Wsp, 165,
         UsedRecords<TNip1_4>(
             {Nip1_4Page1Items(), Nip1_4Page2Items(), Nip1_4Page3Items(), Nip1_4Page4Items()})},
        {"Nip2_4Wsp",
         Nip2_4Wsp,
         194,
         UsedRecords<TNip2_4>(
             {Nip2_4Page1Items(), Nip2_4Page2Items(), Nip2_4Page3Items(), Nip2_4Page4Items()}),
         {111}}, // the declarant's stamp
        {"Nip3_4Wsp", Nip3_4Wsp, 86, UsedRecords<TNip3_4>({Nip3_4Page1Items(), Nip3_4Page2Items()})},
        {"Nip2A_4Wsp", Nip2A_4Wsp, 77, UsedRecords<TNip2A_4>({Nip2A_4Page1Items(), Nip2A_4Page2Items()})},
        {"NipB_4Wsp", NipB_4Wsp, 54, UsedRecords<TNipB_4>({NipB_4Page1Items(), NipB_4Page2Items()})},
        {"NipC_4Wsp", NipC_4Wsp, 116, UsedRecords<TNipC_4>({NipC_4Page1Items(), NipC_4Page2Items()})},
        {"NipD_4Wsp", NipD_4Wsp, 89, UsedRecords<TNipD_4>({NipD_4Page1Items(), NipD_4Page2Items()})},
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

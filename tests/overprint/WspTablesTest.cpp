// Every unit's coordinate table against what its pages read: the count of records, the
// records numbered 1, 2, 3 ... without a gap, no 0/0 record read by a page, no placed
// record left unread, and every point on the A4 sheet.
//
// A unit joins by adding its row to Units().

#include "overprint/cit/CitPrintouts.h"
#include "overprint/ift/IftPrintouts.h"
#include "overprint/nip/NipPrintouts.h"
#include "overprint/pcc/PccPrintouts.h"
#include "overprint/pit/Pit4Overprint.h"
#include "overprint/pit/Pit5LPrintItems.h"
#include "overprint/pit/PitPrintouts.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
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
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit4_17Wsp.h"
#include "sheets/pit/FPit5L_1Captions.h"
#include "sheets/pit/FPit5Wsp.h"
#include "sheets/pit/FPit5_14Captions.h"
#include "sheets/pit/FPit8AWsp.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Wsp.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUEWsp.h"
#include "sheets/vat/FVatZ_4Wsp.h"

#include <algorithm>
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

// The records every page of a printout reads.
template <class R> std::vector<int> ReadByEveryPage(const Printout<R>& printout) {
    std::vector<int> used;
    for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page)
        for (int k : UsedRecords<R>({printout.Items(page)}))
            used.push_back(k);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

std::vector<UnitTable> Units() {
    return {
        {"Vat7_9Wsp", Vat7_9Wsp, 78,
         UsedRecords<TVat7_9>({Vat7_9Printout.Items(1), Vat7_9Printout.Items(2)})},
        {"Cit2Wsp", Cit2Wsp, 58, UsedRecords<TCit2>({Cit2Printout.Items(1), Cit2Printout.Items(2)})},
        {"Ift1Wsp", Ift1Wsp, 77, UsedRecords<TIft1>({Ift1Printout.Items(1), Ift1Printout.Items(2)})},
        {"Vat7Wsp", Vat7Wsp, 78, UsedRecords<TVat7>({Vat7Printout.Items(1), Vat7Printout.Items(2)})},
        {"VatUEWsp", VatUEWsp, 110, UsedRecords<TVatUE>({VatUEPrintout.Items(1), VatUEPrintout.Items(2)})},
        {"VatUEAWsp", VatUEAWsp, 222,
         UsedRecords<TVatUEA>({VatUEAPrintout.Items(1), VatUEAPrintout.Items(2)})},
        {"VatUEBWsp", VatUEBWsp, 222,
         UsedRecords<TVatUEA>({VatUEAPrintout.Items(1), VatUEAPrintout.Items(2)})},
        {"VatRWsp", VatRWsp, 77, UsedRecords<TVatR>({VatRPrintout.Items(1), VatRPrintout.Items(2)}), {55}},
        {"VatRUEWsp", VatRUEWsp, 20, UsedRecords<TVatRUE>({VatRUEPrintout.Items(1)})},
        {"VatZ_4Wsp", VatZ_4Wsp, 32, UsedRecords<TVatZ_4>({VatZ_4Printout.Items(1)})},
        {"Pit5_15Wsp", Pit5_15Wsp, 155,
         ReadByEveryPage(Pit5Overprint<TPit5_15, CurrentPit5_15, Pit5_15Sheet>)},
        {"Pit5_14Wsp", Pit5_14Wsp, 155,
         ReadByEveryPage(Pit5Overprint<TPit5_14, CurrentPit5_14, Pit5_14Sheet>)},
        {"Pit5Wsp", Pit5Wsp, 138,
         UsedRecords<TPit5>(
             {Pit5Printout.Items(1), Pit5Printout.Items(2), Pit5Printout.Items(3), Pit5Printout.Items(4)})},
        {"Pit8AWsp", Pit8AWsp, 57, UsedRecords<TPit8A>({Pit8APrintout.Items(1), Pit8APrintout.Items(2)})},
        {"Pit11Wsp", Pit11Wsp, 89, UsedRecords<TPit11>({Pit11Printout.Items(1), Pit11Printout.Items(2)})},
        {"Pit13Wsp", Pit13Wsp, 43, UsedRecords<TPit13>({Pit13Printout.Items(1), Pit13Printout.Items(2)})},
        {"Pcc1Wsp", Pcc1Wsp, 135,
         UsedRecords<TPcc1>(
             {Pcc1Printout.Items(1), Pcc1Printout.Items(2), Pcc1Printout.Items(3), Pcc1Printout.Items(4)})},
        {"Pcc2Wsp", Pcc2Wsp, 37, UsedRecords<TPCC2>({Pcc2Printout.Items(1)})},
        {"Pit4Wsp", Pit4Wsp, 59, ReadByEveryPage(Pit4Printout<TPit4, CurrentPit4, Pit4_15Sheet>)},
        {"Pit4_16Wsp", Pit4_16Wsp, 59, ReadByEveryPage(Pit4Printout<TPit4_16, CurrentPit4_16, Pit4_16Sheet>)},
        {"Pit4_17Wsp", Pit4_17Wsp, 59, ReadByEveryPage(Pit4Printout<TPit4_17, CurrentPit4_17, Pit4_17Sheet>)},
        {"Pit8AWsp", Pit8AWsp, 57, UsedRecords<TPit8A>({Pit8APrintout.Items(1), Pit8APrintout.Items(2)})},
        {"Pit11Wsp", Pit11Wsp, 89, UsedRecords<TPit11>({Pit11Printout.Items(1), Pit11Printout.Items(2)})},
        {"Pit13Wsp", Pit13Wsp, 43, UsedRecords<TPit13>({Pit13Printout.Items(1), Pit13Printout.Items(2)})},
        {"Pit5LWsp", Pit5LWsp, 81, ReadByEveryPage(Pit5LPrintout<TPit5L, CurrentPit5L, Pit5L_1Sheet>)},
        {"Pit5L_2Wsp", Pit5L_2Wsp, 81,
         ReadByEveryPage(Pit5LPrintout<TPit5L_2, CurrentPit5L_2, Pit5L_2Sheet>)},
        {"Pit5L_3Wsp", Pit5L_3Wsp, 81,
         ReadByEveryPage(Pit5LPrintout<TPit5L_3, CurrentPit5L_3, Pit5L_3Sheet>)},
        {"Nip1Wsp", Nip1Wsp, 173,
         UsedRecords<TNip1>(
             {Nip1Printout.Items(1), Nip1Printout.Items(2), Nip1Printout.Items(3), Nip1Printout.Items(4)})},
        {"Nip2Wsp", Nip2Wsp, 182,
         UsedRecords<TNip2>(
             {Nip2Printout.Items(1), Nip2Printout.Items(2), Nip2Printout.Items(3), Nip2Printout.Items(4)})},
        {"Nip3Wsp", Nip3Wsp, 79, UsedRecords<TNip3>({Nip3Printout.Items(1), Nip3Printout.Items(2)}), {62}},
        {"Nip1AWsp", Nip1AWsp, 49, UsedRecords<TNip1A>({Nip1APrintout.Items(1), Nip1APrintout.Items(2)})},
        {"Nip2AWsp", Nip2AWsp, 87, UsedRecords<TNip2A>({Nip2APrintout.Items(1), Nip2APrintout.Items(2)})},
        {"NipBWsp", NipBWsp, 86, UsedRecords<TNipB>({NipBPrintout.Items(1), NipBPrintout.Items(2)})},
        {"NipCWsp", NipCWsp, 129, UsedRecords<TNipC>({NipCPrintout.Items(1), NipCPrintout.Items(2)})},
        {"NipDWsp", NipDWsp, 97, UsedRecords<TNipD>({NipDPrintout.Items(1), NipDPrintout.Items(2)})},
        {"Nip1_4Wsp", Nip1_4Wsp, 165,
         UsedRecords<TNip1_4>({Nip1_4Printout.Items(1), Nip1_4Printout.Items(2), Nip1_4Printout.Items(3),
                               Nip1_4Printout.Items(4)})},
        {"Nip2_4Wsp",
         Nip2_4Wsp,
         194,
         UsedRecords<TNip2_4>({Nip2_4Printout.Items(1), Nip2_4Printout.Items(2), Nip2_4Printout.Items(3),
                               Nip2_4Printout.Items(4)}),
         {111}}, // the declarant's stamp
        {"Nip3_4Wsp", Nip3_4Wsp, 86,
         UsedRecords<TNip3_4>({Nip3_4Printout.Items(1), Nip3_4Printout.Items(2)})},
        {"Nip2A_4Wsp", Nip2A_4Wsp, 77,
         UsedRecords<TNip2A_4>({Nip2A_4Printout.Items(1), Nip2A_4Printout.Items(2)})},
        {"NipB_4Wsp", NipB_4Wsp, 54,
         UsedRecords<TNipB_4>({NipB_4Printout.Items(1), NipB_4Printout.Items(2)})},
        {"NipC_4Wsp", NipC_4Wsp, 116,
         UsedRecords<TNipC_4>({NipC_4Printout.Items(1), NipC_4Printout.Items(2)})},
        {"NipD_4Wsp", NipD_4Wsp, 89,
         UsedRecords<TNipD_4>({NipD_4Printout.Items(1), NipD_4Printout.Items(2)})},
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

// The edition-4 NIP pages read their entries from the forms' sheets: the personal sections'
// boxes count from the form's first box record, and an entry the sheet does not place
// stops the page being built instead of laying a box at the sheet's corner.

#include "reports/nip/Nip4Grid.h"

#include "sheets/nip/FNip1_4Wsp.h"
#include "sheets/nip/FNip2_4Wsp.h"
#include "sheets/nip/FNip3_4Wsp.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(Nip4GridTest, BoxesCountFromTheFormsFirstBoxRecord) {
    struct Case {
        const char* Box;
        int Nip1Record, Nip3Record;
    };
    const nip4::Grid nip1{Nip1_4Wsp, 130}, nip3{Nip3_4Wsp, 69};
    for (const Case& c : {Case{"4_1", 130, 69}, Case{"16_2", 135, 74}, Case{"21_15", 143, 82},
                          Case{"21_17", 144, 83}, Case{"21_20", 147, 86}}) {
        SCOPED_TRACE(c.Box);
        EXPECT_EQ(nip1.X(c.Box), WspTable(Nip1_4Wsp)[c.Nip1Record].X);
        EXPECT_EQ(nip1.Y(c.Box), WspTable(Nip1_4Wsp)[c.Nip1Record].Y);
        EXPECT_EQ(nip3.X(c.Box), WspTable(Nip3_4Wsp)[c.Nip3Record].X);
        EXPECT_EQ(nip3.Y(c.Box), WspTable(Nip3_4Wsp)[c.Nip3Record].Y);
    }
}

TEST(Nip4GridTest, AnEntryTheSheetDoesNotPlaceThrows) {
    const nip4::Grid nip1{Nip1_4Wsp, 130}, nip2{Nip2_4Wsp};
    EXPECT_THROW(nip1.X(2), std::logic_error);       // the office's position: 0/0
    EXPECT_THROW(nip1.Y(21), std::logic_error);      // printed only through its boxes
    EXPECT_THROW(nip1.X("21_16"), std::logic_error); // no such box
    EXPECT_THROW(nip2.X("4_1"), std::logic_error);   // a form without the personal boxes
    EXPECT_THROW(nip1.X(166), std::out_of_range);    // past the sheet's last record
}

} // namespace

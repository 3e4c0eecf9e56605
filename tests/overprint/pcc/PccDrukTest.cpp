// The PCC-1 and PCC-2 units on the recording canvas at 254 dpi, where a millimetre is ten
// pixels: the table's generated rows and its unread records, which amounts of part F.1
// print and in which format, the name of the other transaction at its derived point, the
// count of attachments, and the one page of PCC-2.

#include "../RecordingCanvas.h"
#include "core/Amounts.h"
#include "core/Margins.h"
#include "overprint/pcc/PccPrintouts.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentRecords.h"
#include "sheets/pcc/FPcc1Wsp.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class PccDrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
    }
    void TearDown() override {
        records_.reset();
        CanvasFixture::TearDown();
    }

    static Drawn EndingAt(int x, int y, const QString& text) {
        return {x - RecordingCanvas::CharWidth * static_cast<int>(text.size()), y, text};
    }
    bool Has(const Drawn& d) const {
        return std::find(canvas.Texts.begin(), canvas.Texts.end(), d) != canvas.Texts.end();
    }
    // Whether anything was drawn on the line y.
    bool DrawnOn(int y) const {
        return std::any_of(canvas.Texts.begin(), canvas.Texts.end(),
                           [&](const Drawn& d) { return d.Y == y; });
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST(Pcc1WspTest, RowsOfPartF1AndUnreadRecords) {
    struct Row {
        int K;
        float X, Y;
    };
    for (const Row& r : {Row{42, 121.0f, 203.0f}, Row{43, 148.0f, 203.0f}, Row{44, 198.0f, 203.0f},
                         Row{48, 121.0f, 220.0f}, Row{52, 148.0f, 228.5f}, Row{59, 198.0f, 245.5f},
                         Row{60, 121.0f, 262.5f}, Row{63, 198.0f, 271.0f}, Row{135, 24.0f, 50.0f}}) {
        const TWspPoint& p = WspTable(Pcc1Wsp)[r.K];
        EXPECT_EQ(p.X, r.X) << r.K;
        EXPECT_EQ(p.Y, r.Y) << r.K;
    }
    const std::set<int> zero = {3, 4, 7, 21, 22, 36, 37, 38, 39, 41, 64, 88, 92, 96, 100, 104, 128};
    for (const TWspRecord& r : Pcc1Wsp)
        EXPECT_EQ(r.Point.X == 0 && r.Point.Y == 0, zero.contains(r.K)) << "record " << r.K;
}

// Row 1 of part F.1 at y 2030, row 2 at 2115 ...: a row prints its three amounts when its
// base or rate is given, the base in whole zloty, the rate as entered and the tax with grosze.
TEST_F(PccDrukTest, Pcc1RowsOfPartF1PrintTogether) {
    TPcc1& r = *CurrentPcc1;
    r.SetValue(42, Currency::FromZloty(10000));
    r.SetValue(43, Currency::FromZloty(2));
    r.SetValue(45, Currency::FromZloty(5000)); // row 2: a base at a rate of 0
    r.SetValue(52, Currency::FromRaw(25000));  // row 4: a rate of 2.5 %, no base
    Pcc1Printout.Pages[1]();

    EXPECT_TRUE(canvas.Events.contains(QStringLiteral("begin PCC-1 - Strona 2")));
    for (const Drawn& d :
         {EndingAt(1210, 2030, QStringLiteral("10\u00A0000")), EndingAt(1480, 2030, QStringLiteral("2")),
          EndingAt(1980, 2030, QStringLiteral("200,00")), EndingAt(1210, 2115, QStringLiteral("5\u00A0000")),
          EndingAt(1480, 2115, QStringLiteral("0")), EndingAt(1980, 2115, QStringLiteral("0,00")),
          EndingAt(1210, 2285, QStringLiteral("0")), EndingAt(1480, 2285, QStringLiteral("2,5")),
          EndingAt(1980, 2285, QStringLiteral("0,00")), EndingAt(1980, 2710, QStringLiteral("200,00"))})
        EXPECT_TRUE(Has(d)) << testing::PrintToString(d);
    for (int y : {2200, 2370, 2455, 2625})
        EXPECT_FALSE(DrawnOn(y)) << y; // rows 3, 5, 6 and 7 are empty
}

// The name of the other transaction prints at the x of position 26 and 11 mm below row 6,
// as entered but in capitals, whatever row 7 holds; an empty name prints nothing.
TEST_F(PccDrukTest, Pcc1OtherTransactionNamePrintsAboveRow7) {
    TPcc1& r = *CurrentPcc1;
    r.P60Opis = QStringList{QStringLiteral("umowa dożywocia"), QStringLiteral("część druga")};
    Pcc1Printout.Pages[1]();
    EXPECT_TRUE(Has({200, 2565, QStringLiteral("UMOWA DOŻYWOCIA")}));
    EXPECT_TRUE(Has({200, 2565 + RecordingCanvas::LineHeight, QStringLiteral("CZĘŚĆ DRUGA")}));
    EXPECT_FALSE(DrawnOn(2625)); // row 7 itself is empty
    EXPECT_FALSE(DrawnOn(2710)); // and so is the total

    canvas.Texts.clear();
    r.P60Opis.clear();
    Pcc1Printout.Pages[1]();
    EXPECT_FALSE(DrawnOn(2565));

    // The page's margins move the derived point as they move the records.
    SetMargin(QStringLiteral("PCC1"), 2, 3, -2);
    r.P60Opis = QStringList{QStringLiteral("zamiana")};
    Pcc1Printout.Pages[1]();
    EXPECT_TRUE(Has({230, 2545, QStringLiteral("ZAMIANA")}));
}

// Page 3: the count of attachments in two cells when given and below 100; 72 to 74 always,
// 0 with grosze; 65 in whole zloty.
TEST_F(PccDrukTest, Pcc1Page3CountAndCompanyContract) {
    TPcc1& r = *CurrentPcc1;
    struct Case {
        int Count;
        QStringList Cells;
    };
    for (const Case& c : {Case{0, {}}, Case{3, {"0", "3"}}, Case{42, {"4", "2"}}, Case{100, {}}}) {
        canvas.Texts.clear();
        r.P84 = c.Count;
        Pcc1Printout.Pages[2]();
        QStringList cells;
        for (const Drawn& d : canvas.Texts)
            if (d.Y == 2200)
                cells << d.Text;
        EXPECT_EQ(cells, c.Cells) << c.Count;
    }
    EXPECT_FALSE(DrawnOn(1340)); // 72 and 73: part F.2 is not used
    EXPECT_FALSE(DrawnOn(1425));
    EXPECT_TRUE(Has(EndingAt(1970, 1600, QStringLiteral("0,00"))));
    EXPECT_FALSE(DrawnOn(570)); // 65 is 0

    canvas.Texts.clear();
    r.SetValue(65, Currency::FromRaw(10005000)); // 1 000,50 is kept as 1 001
    r.SetValue(73, Currency::FromRaw(1234600));  // 123,46 as 123,50
    Pcc1Printout.Pages[2]();
    EXPECT_TRUE(Has(EndingAt(1970, 570, QStringLiteral("1\u00A0001"))));
    EXPECT_TRUE(Has(EndingAt(1970, 1340, QStringLiteral("1\u00A0001,00"))));
    EXPECT_TRUE(Has(EndingAt(1970, 1425, QStringLiteral("123,50"))));
    EXPECT_TRUE(Has(EndingAt(1970, 1600, QStringLiteral("123,50")))); // 74: 63 is 0, so 73
}

// PCC-2: one job; the three amounts always, 0 with grosze; the NIP as entered; texts in
// capitals; no period date, no date printed.
TEST_F(PccDrukTest, Pcc2PrintsItsOnePage) {
    TPCC2& r = *CurrentPCC2;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P8 = QStringLiteral("Kancelaria Notarialna Łęcka");
    r.P5 = QDate(2006, 3, 31);
    Pcc2Printout.Pages[0]();
    EXPECT_EQ(canvas.Events,
              (QStringList{QStringLiteral("portrait"), QStringLiteral("begin PCC-2 - Strona 1"),
                           QStringLiteral("font Arial 11"), QStringLiteral("end")}));
    for (int y : {1725, 1810, 1895})
        EXPECT_TRUE(Has(EndingAt(1880, y, QStringLiteral("0,00")))) << y;
    EXPECT_TRUE(Has({60, 35, QStringLiteral("5")}));
    EXPECT_TRUE(Has({710, 800, QStringLiteral("KANCELARIA NOTARIALNA ŁĘCKA")}));
    EXPECT_TRUE(Has({1010, 205, QStringLiteral("3")}));
    EXPECT_FALSE(std::any_of(canvas.Texts.begin(), canvas.Texts.end(), [](const Drawn& d) {
        return d.Y == 205 && d.X < 1000;
    })) << "position 4 has no date";

    r.SetValue(29, Currency::FromZloty(1000));
    r.SetValue(30, Currency::FromZloty(150));
    canvas.Texts.clear();
    Pcc2Printout.Pages[0]();
    EXPECT_TRUE(Has(EndingAt(1880, 1895, QStringLiteral("850,00"))));
}

} // namespace

#include "core/Margins.h"
#include "overprint/RecordingCanvas.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "sheets/pit/FPit5_13Captions.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace currency_literals;

// The recording canvas prints at 254 dpi: a millimetre is 10 pixels, a character 7 wide.
namespace {

// The printouts of editions 15, 14 and 13, made from their sheets.
constexpr const Printout<TPit5_15>& Printout15 = Pit5Overprint<TPit5_15, CurrentPit5_15, Pit5_15Sheet>;
constexpr const Printout<TPit5_14>& Printout14 = Pit5Overprint<TPit5_14, CurrentPit5_14, Pit5_14Sheet>;
constexpr const Printout<TPit5>& Printout13 = Pit5Overprint<TPit5, CurrentPit5, Pit5_13Sheet>;

int Px(double mm) {
    return static_cast<int>(std::lround(mm * 10));
}

// A text whose first character's cell starts at the place given in millimetres.
Drawn At(const QString& text, double xmm, double ymm) {
    return {Px(xmm), Px(ymm), text};
}

// An amount or count ending at the place given; its groups of thousands are separated by
// non-breaking spaces, written here as plain ones.
Drawn Right(QString text, double xmm, double ymm) {
    text.replace(QLatin1Char(' '), QChar(0x00A0));
    return {Px(xmm) - RecordingCanvas::CharWidth * static_cast<int>(text.size()), Px(ymm), text};
}

Drawn Shifted(Drawn d, int dx, int dy) {
    d.X += dx;
    d.Y += dy;
    return d;
}

} // namespace

class Pit5DrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
    }
    void TearDown() override {
        records_.reset();
        CanvasFixture::TearDown();
    }

    void Print(void (*page)()) {
        canvas.Texts.clear();
        canvas.Events.clear();
        page();
    }

    bool Drew(const Drawn& d) const { return std::ranges::find(canvas.Texts, d) != canvas.Texts.end(); }

    // The characters drawn one by one on the line at y millimetres, from x to below end
    // millimetres, joined.
    QString Row(double xmm, double endmm, double ymm) const {
        QString row;
        for (const Drawn& d : canvas.Texts)
            if (d.Y == Px(ymm) && d.X >= Px(xmm) && d.X < Px(endmm))
                row += d.Text;
        return row;
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Pit5DrukTest, EveryPageIsOneJobTitledWithItsNumber) {
    const struct {
        void (*Page)();
        int N;
    } pages[] = {
        {Printout15.Pages[0], 1}, {Printout15.Pages[1], 2}, {Printout15.Pages[2], 3},
        {Printout15.Pages[3], 4}, {Printout14.Pages[0], 1}, {Printout14.Pages[1], 2},
        {Printout14.Pages[2], 3}, {Printout14.Pages[3], 4}, {Printout13.Pages[0], 1},
        {Printout13.Pages[1], 2}, {Printout13.Pages[2], 3}, {Printout13.Pages[3], 4},
    };
    for (const auto& p : pages) {
        Print(p.Page);
        const QStringList begun = canvas.Events.filter(QStringLiteral("begin"));
        EXPECT_EQ(begun, QStringList{QStringLiteral("begin PIT-5 - Strona %1").arg(p.N)});
        EXPECT_EQ(canvas.Events.count(QStringLiteral("end")), 1);
    }
}

// Every amount is placed so that it ends at its box's right edge; edition 15 keeps 44,
// 52 to 54 and 57 to 63 in whole zloty, editions 14 and 13 print everything with grosze.
TEST_F(Pit5DrukTest, AmountsPrintInTheFormatOfTheirEditionAtTheirBoxes) {
    const struct {
        int Edition;
        void (*Page)();
        int Pole;
        Currency Value;
        Drawn Expected;
    } cases[] = {
        {15, Printout15.Pages[1], 44, 1234.56_zl, Right("1 235", 196, 194)},
        {14, Printout14.Pages[1], 44, 1234.56_zl, Right("1 234,56", 196, 194)},
        {15, Printout15.Pages[1], 45, 1234.56_zl, Right("1 234,56", 196, 219)},
        {15, Printout15.Pages[2], 53, 1234_zl, Right("1 234", 199, 41)},
        {14, Printout14.Pages[2], 53, 1234_zl, Right("1 234,00", 199, 41)},
        {15, Printout15.Pages[2], 61, 98765.4_zl, Right("98 765", 199, 125.5)},
        {14, Printout14.Pages[2], 61, 98765.4_zl, Right("98 765,40", 199, 125.5)},
        {15, Printout15.Pages[2], 68, 50_zl, Right("50,00", 53, 176)}, // a share of part K
        {15, Printout15.Pages[2], 99, 3.5_zl, Right("3,50", 199, 252.5)},
        {14, Printout14.Pages[3], 131, 7.5_zl, Right("7,50", 194, 135.5)},
        {13, Printout13.Pages[1], 36, 1_zl, Right("1,00", 196, 67)},
        {13, Printout13.Pages[2], 53, 1234_zl, Right("1 234,00", 199, 75)},
        {13, Printout13.Pages[3], 98, 12.3_zl, Right("12,30", 105, 76.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.Edition << ", position " << c.Pole);
        Currency& slot = c.Edition == 15   ? CurrentPit5_15->Slot(c.Pole)
                         : c.Edition == 14 ? CurrentPit5_14->Slot(c.Pole)
                                           : CurrentPit5->Slot(c.Pole);
        slot = c.Value;
        Print(c.Page);
        slot = Currency();
        EXPECT_TRUE(Drew(c.Expected)) << testing::PrintToString(c.Expected);
    }
}

// An empty declaration prints only the amounts its record always prints, as zero in the
// format of their position; every other amount is left out by the record's print check.
TEST_F(Pit5DrukTest, AnEmptyDeclarationPrintsOnlyTheAmountsAlwaysPrinted) {
    const struct {
        const char* Name;
        void (*Page)();
        std::vector<Drawn> Expected;
    } cases[] = {
        {"15/2",
         Printout15.Pages[1],
         {Right("0,00", 196, 152), Right("0", 196, 194), Right("0,00", 196, 219)}},
        {"14/2",
         Printout14.Pages[1],
         {Right("0,00", 196, 152), Right("0,00", 196, 194), Right("0,00", 196, 219)}},
        {"15/3",
         Printout15.Pages[2],
         {Right("0,00", 199, 24), Right("0", 199, 32.5), Right("0", 199, 41), Right("0", 199, 49.5),
          Right("0", 199, 117), Right("0", 199, 134)}},
        {"14/3",
         Printout14.Pages[2],
         {Right("0,00", 199, 24), Right("0,00", 199, 32.5), Right("0,00", 199, 41), Right("0,00", 199, 49.5),
          Right("0,00", 199, 117), Right("0,00", 199, 134)}},
        {"13/2",
         Printout13.Pages[1],
         {Right("0,00", 196, 177), Right("0,00", 196, 219), Right("0,00", 196, 245)}},
        {"15/4", Printout15.Pages[3], {}},
        {"13/4", Printout13.Pages[3], {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Print(c.Page);
        EXPECT_EQ(canvas.Texts, c.Expected);
    }
}

// Page 1 is the same in every edition: the NIP's digits in its boxes, the month and the
// year beside it, the texts in capitals (Polish letters included), the date of birth.
TEST_F(Pit5DrukTest, PageOnePrintsTheHeaderAlikeInEveryEdition) {
    const auto fill = [](auto& r) {
        r.P1 = QStringLiteral("526-000-12-46");
        r.Mies = 3;
        r.Rok = 2005;
        r.Nazwisko = QStringLiteral("Żółć");
        r.P16 = QStringLiteral("łódź");
        r.DataUr = QDate(1970, 12, 31);
    };
    fill(*CurrentPit5_15);
    fill(*CurrentPit5_14);
    fill(*CurrentPit5);
    for (void (*page)() : {Printout15.Pages[0], Printout14.Pages[0], Printout13.Pages[0]}) {
        Print(page);
        EXPECT_EQ(Row(17, 210, 16), QStringLiteral("5260001246"));
        EXPECT_TRUE(Drew(At("5", 17, 16)));
        EXPECT_TRUE(Drew(At("6", 70.5, 16))); // the tenth box
        EXPECT_TRUE(Drew(At("0", 63, 42)));
        EXPECT_TRUE(Drew(At("3", 68, 42)));
        EXPECT_TRUE(Drew(At("2", 78, 42))); // the year, 15 mm right of the month
        EXPECT_EQ(Row(78, 210, 42), QStringLiteral("2005"));
        EXPECT_TRUE(Drew(At(QStringLiteral("ŻÓŁĆ"), 21, 118.5)));
        EXPECT_TRUE(Drew(At(QStringLiteral("ŁÓDŹ"), 21, 161)));
        EXPECT_TRUE(Drew(At("3", 155, 127)));
        EXPECT_EQ(Row(155, 210, 127), QStringLiteral("31121970"));
    }
}

// Part K and part L of edition 15: a partner's NIP as entered, dashes included, in thirteen
// boxes; the REGON in its boxes; the boxes of the rules of activity crossed only when set;
// a count only when above 0. The margins of the page move all of it.
TEST_F(Pit5DrukTest, PartnersBoxesAndCountsOfEditionFifteen) {
    TPit5_15& r = *CurrentPit5_15;
    r.P82 = QStringLiteral("123-456-78-90"); // part K, row 3
    r.P83 = QStringLiteral("987654321");
    r.P84 = QStringLiteral("Spółka");
    r.P108_2 = true;
    r.P124_2 = true;
    r.P146 = 2;
    r.P103 = QStringLiteral("Zakład");

    Print(Printout15.Pages[2]);
    EXPECT_EQ(Row(38, 124, 210), QStringLiteral("123-456-78-90"));
    EXPECT_TRUE(Drew(At("1", 38, 210)));
    EXPECT_EQ(Row(124, 210, 210), QStringLiteral("987654321"));
    EXPECT_TRUE(Drew(At("9", 124, 210)));
    EXPECT_TRUE(Drew(At(QStringLiteral("SPÓŁKA"), 21, 218.5)));

    SetMargin(QStringLiteral("P5"), 4, 2, -1);
    Print(Printout15.Pages[3]);
    // Part L.1 and L.2 are in use, so their share, income and costs print, if only as 0,00.
    const std::vector<Drawn> page4 = {At(QStringLiteral("ZAKŁAD"), 18, 42),
                                      At("X", 96, 59),
                                      Right("0,00", 48, 67.5),
                                      Right("0,00", 84.5, 67.5),
                                      Right("0,00", 121, 67.5),
                                      At("X", 96, 118),
                                      Right("0,00", 48, 127),
                                      Right("0,00", 84.5, 127),
                                      Right("0,00", 121, 127),
                                      Right("2", 48, 202.5)};
    std::vector<Drawn> shifted;
    for (const Drawn& d : page4)
        shifted.push_back(Shifted(d, 20, -10));
    EXPECT_EQ(canvas.Texts, shifted);
}

// Edition 13 has its own numbers and places from position 34 on: two rows of part K, the
// two blocks of part L laid out unlike each other, three counts.
TEST_F(Pit5DrukTest, EditionThirteenPrintsAtItsOwnPlaces) {
    TPit5& r = *CurrentPit5;
    r.P75 = QStringLiteral("111-222-33-44");
    r.P87 = QStringLiteral("Pierwsza");
    r.P103 = QStringLiteral("Druga");
    r.P92_3 = true;
    r.P108_1 = true;
    r.P132 = 1;

    Print(Printout13.Pages[2]);
    EXPECT_EQ(Row(40.5, 127, 237), QStringLiteral("111-222-33-44"));
    EXPECT_TRUE(Drew(At("1", 40.5, 237)));

    Print(Printout13.Pages[3]);
    const std::vector<Drawn> expected = {At(QStringLiteral("PIERWSZA"), 37.5, 42.5),
                                         At("X", 147, 60),
                                         Right("0,00", 50, 68),
                                         Right("0,00", 86.5, 68),
                                         Right("0,00", 123, 68),
                                         At(QStringLiteral("DRUGA"), 18, 102),
                                         At("X", 20, 119),
                                         Right("0,00", 50, 127.5),
                                         Right("0,00", 86.5, 127.5),
                                         Right("0,00", 123, 127.5),
                                         Right("1", 178, 203.5)};
    EXPECT_EQ(canvas.Texts, expected);
}

// The PIT-5L overprint of editions 1, 2 and 3 on a recording canvas at 254 dpi, where a
// millimetre is 10 pixels and a character 7 wide: the places read straight off the form's
// tables.

#include "core/Margins.h"
#include "overprint/RecordingCanvas.h"
#include "records/CurrentRecords.h"
#include "shell/EditionRows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace currency_literals;

namespace {

int Px(double mm) {
    return static_cast<int>(std::lround(mm * 10));
}

Drawn At(const QString& text, double xmm, double ymm) {
    return {Px(xmm), Px(ymm), text};
}

// An amount or count ending at the place given; groups of thousands are separated by
// non-breaking spaces, written here as plain ones.
Drawn Right(QString text, double xmm, double ymm) {
    text.replace(QLatin1Char(' '), QChar(0x00A0));
    return {Px(xmm) - RecordingCanvas::CharWidth * static_cast<int>(text.size()), Px(ymm), text};
}

// An edition of PIT-5L: its number, its overprint's pages and the amounts of its current
// record.
struct PrintedEdition {
    int Number;
    std::span<const PagePrint> Pages;
    std::function<Currency&(int pole)> Slot;
};

// Every edition of the table of editions.
std::vector<PrintedEdition> Editions() {
    std::vector<PrintedEdition> editions;
    declaration_forms::RowsOfKind<Pit5LForm>(Kind::Pit5L, [&editions](const auto& row) {
        editions.push_back(
            {std::stoi(row.Edition), row.Overprint.Pages,
             [current = row.Current](int pole) -> Currency& { return (*current)->Slot(pole); }});
    });
    return editions;
}

} // namespace

class Pit5LDrukTest : public CanvasFixture {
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

    // The characters drawn on the line at y millimetres from x to below end, joined.
    QString Row(double xmm, double endmm, double ymm) const {
        QString row;
        for (const Drawn& d : canvas.Texts)
            if (d.Y == Px(ymm) && d.X >= Px(xmm) && d.X < Px(endmm))
                row += d.Text;
        return row;
    }

    // Applies f to the current record of every edition.
    template <class F> static void Each(F f) {
        declaration_forms::RowsOfKind<Pit5LForm>(Kind::Pit5L, [&f](const auto& row) { f(**row.Current); });
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Pit5LDrukTest, EveryPageIsOneJobTitledWithItsNumber) {
    for (const PrintedEdition& e : Editions())
        for (int n = 1; n <= 3; ++n) {
            Print(e.Pages[n - 1]);
            EXPECT_EQ(canvas.Events.filter(QStringLiteral("begin")),
                      QStringList{QStringLiteral("begin PIT-5L - Strona %1").arg(n)});
            EXPECT_EQ(canvas.Events.count(QStringLiteral("end")), 1);
        }
}

// The header of page 1: the NIP's ten digits in the boxes grouped 3-3-2-2, the month and,
// 15 mm right of it, the year (2 mm further right from edition 2 on), the texts in
// capitals, the date of birth.
TEST_F(Pit5LDrukTest, PageOnePrintsTheHeaderAtThePlacesOfItsEdition) {
    Each([](auto& r) {
        r.P1 = QStringLiteral("526-000-12-46");
        r.Mies = 1;
        r.Rok = 2006;
        r.P5 = QStringLiteral("Urząd Skarbowy");
        r.Nazwisko = QStringLiteral("Żółć");
        r.P16 = QStringLiteral("łódź");
        r.DataUr = QDate(1970, 12, 31);
    });
    for (const PrintedEdition& e : Editions()) {
        SCOPED_TRACE(e.Number);
        const double month = e.Number == 1 ? 57 : 59;
        Print(e.Pages[0]);
        EXPECT_EQ(Row(13, 210, 16), QStringLiteral("5260001246"));
        EXPECT_TRUE(Drew(At("5", 13, 16)));
        EXPECT_TRUE(Drew(At("0", month, 41.5)));
        EXPECT_TRUE(Drew(At("1", month + 5, 41.5)));
        EXPECT_TRUE(Drew(At("2", month + 15, 41.5)));
        EXPECT_EQ(Row(month + 15, 210, 41.5), QStringLiteral("2006"));
        EXPECT_TRUE(Drew(At(QStringLiteral("URZĄD SKARBOWY"), 18, 92.5)));
        EXPECT_TRUE(Drew(At(QStringLiteral("ŻÓŁĆ"), 18, 118)));
        EXPECT_TRUE(Drew(At(QStringLiteral("ŁÓDŹ"), 18, 160)));
        EXPECT_TRUE(Drew(At("3", 152, 126.5)));
        EXPECT_EQ(Row(152, 210, 126.5), QStringLiteral("31121970"));
        // An empty declaration prints 19 to 22 as zero, and 23 and 24 not at all.
        for (const Drawn& d : {Right("0,00", 97, 192.5), Right("0,00", 130, 192.5), Right("0,00", 163, 192.5),
                               Right("0,00", 196, 192.5)})
            EXPECT_TRUE(Drew(d)) << testing::PrintToString(d);
        EXPECT_EQ(Row(0, 210, 209.5) + Row(0, 210, 218), QString());
    }
}

// Page 2 in the formats of the edition: edition 1 everything in grosze, edition 2 the base
// (27) in whole zloty, edition 3 also the advances (31 to 33) and 36 to 42.
TEST_F(Pit5LDrukTest, PageTwoPrintsTheAmountsInTheFormatsOfTheirEdition) {
    const struct {
        int Pole;
        double X, Y;
        const char* Grosze; // editions without whole zloty for it
        const char* Whole;  // in whole zloty
        int FirstWhole;     // the first edition that prints it in whole zloty; 0 for none
    } cases[] = {
        {25, 198, 24.5, "1 234,56", "", 0},     {26, 198, 50, "1 234,56", "", 0},
        {27, 198, 67, "1 234,56", "1 235", 2},  {29, 198, 109, "1 234,56", "", 0},
        {31, 198, 134, "1 234,56", "1 235", 3}, {33, 198, 151, "1 234,56", "1 235", 3},
        {36, 198, 193, "1 234,56", "1 235", 3}, {40, 198, 236, "1 234,56", "1 235", 3},
        {42, 198, 253, "1 234,56", "1 235", 3},
    };
    for (const auto& c : cases)
        for (const PrintedEdition& e : Editions()) {
            SCOPED_TRACE(testing::Message() << "edition " << e.Number << ", position " << c.Pole);
            e.Slot(c.Pole) = 1234.56_zl;
            Print(e.Pages[1]);
            e.Slot(c.Pole) = Currency();
            const bool whole = c.FirstWhole != 0 && e.Number >= c.FirstWhole;
            const Drawn expected = Right(whole ? c.Whole : c.Grosze, c.X, c.Y);
            EXPECT_TRUE(Drew(expected)) << testing::PrintToString(expected);
        }
}

// The decisions of part G.4 print line under line from their places; an empty list prints
// nothing. Of 36 to 38, the parts of the limitation print with its amount.
TEST_F(Pit5LDrukTest, DecisionListsAndTheLimitation) {
    Each([](auto& r) {
        r.P34 = QStringList{QStringLiteral("dec/1"), QStringLiteral("dec/2")};
        r.Slot(36) = 100_zl;
    });
    for (const PrintedEdition& e : Editions()) {
        SCOPED_TRACE(e.Number);
        Print(e.Pages[1]);
        EXPECT_TRUE(Drew(At(QStringLiteral("DEC/1"), 20, 170.5)));
        EXPECT_TRUE(Drew(At(QStringLiteral("DEC/2"), 20, 174.5))); // one line of the canvas below
        EXPECT_EQ(Row(100, 195, 170.5), QString());                // position 35 is empty
        const char* zero = e.Number == 3 ? "0" : "0,00";
        EXPECT_TRUE(Drew(Right(zero, 198, 201.5)));
        EXPECT_TRUE(Drew(Right(zero, 198, 210)));
    }
}

// Part H row by row: the NIP as entered, dashes included, one character a box; the REGON
// in its boxes; a row in use prints its share, income and costs, if only as zero; an
// unused row prints none of them. The counts of part I print right-aligned, only above 0.
TEST_F(Pit5LDrukTest, PartHRowsAndTheCountsOfAttachments) {
    Each([](auto& r) {
        r.P61 = QStringLiteral("123-456-78-90"); // row 3
        r.P62 = QStringLiteral("987654321");
        r.P63 = QStringLiteral("Spółka");
        r.P79 = 2;
        r.P81 = 12;
    });
    for (const PrintedEdition& e : Editions()) {
        SCOPED_TRACE(e.Number);
        SetMargin(QStringLiteral("P5L"), 3, 2, -1);
        Print(e.Pages[2]);
        const std::vector<Drawn> expected = {
            At(QStringLiteral("SPÓŁKA"), 20, 82),
            Right("0,00", 52, 90.5),
            Right("0,00", 88.5, 90.5),
            Right("0,00", 125, 90.5),
            Right("2", 75, 133),
            Right("12", 195, 133),
        };
        for (const Drawn& d : expected)
            EXPECT_TRUE(Drew(d)) << testing::PrintToString(d);
        EXPECT_EQ(Row(40, 126, 73.5), QStringLiteral("123-456-78-90"));
        EXPECT_TRUE(Drew(At("1", 40, 73.5)));
        EXPECT_EQ(Row(126, 212, 73.5), QStringLiteral("987654321"));
        EXPECT_TRUE(Drew(At("9", 126, 73.5)));
        // Nothing of rows 1, 2 and 4, and nothing of the count of PIT-5/X.
        EXPECT_EQ(canvas.Texts.size(), expected.size() + 13 + 9);
    }
}

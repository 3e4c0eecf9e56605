// The edition-3 NIP overprints on the recording canvas at 254 dpi, where a millimetre is ten
// pixels: records of the coordinate tables against the forms (their counts, and what the
// pages read, are checked in WspTablesTest), each page as a job of its own with its kind's
// margins and only the NIP clamped, which texts reach the paper in capitals, the operation
// of every position that is not a plain text, the counts of attachments and the name of
// NIP-1 position 84 fitted to its line.

#include "../RecordingCanvas.h"
#include "Nip3EdSample.h"
#include "core/Margins.h"
#include "records/CurrentRecords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct Spot {
    int K;
    float X, Y;
};

struct TableCase {
    const char* Name;
    WspTable Table;
    std::vector<Spot> Spots; // first, last and odd records, as the form gives them
};

TEST(Nip3EdTablesTest, TablesHoldTheFormsRecords) {
    const TableCase cases[] = {
        {"Nip1Wsp",
         Nip1Wsp,
         {{1, 23, 16.5f},
          {2, 0, 0},
          {84, 97.5f, 117.5f},
          {147, 37, 227},
          {148, 57, 109.5f},
          {173, 120, 127.5f}}},
        {"Nip2Wsp",
         Nip2Wsp,
         {{1, 24.5f, 16.5f}, {32, 183, 100}, {140, 0, 0}, {156, 19, 136}, {182, 123.5f, 211.5f}}},
        {"Nip3Wsp",
         Nip3Wsp,
         {{1, 23, 16.5f}, {62, 57.5f, 161}, {67, 0, 0}, {69, 93.5f, 230}, {79, 94, 247.5f}}},
        {"Nip1AWsp", Nip1AWsp, {{1, 24.5f, 16.5f}, {37, 0, 0}, {38, 33.5f, 119}, {49, 156, 119}}},
        {"Nip2AWsp", Nip2AWsp, {{1, 24.5f, 16.5f}, {5, 0, 0}, {75, 40, 229.5f}, {87, 150, 119}}},
        {"NipBWsp", NipBWsp, {{1, 19.5f, 16.5f}, {8, 183.5f, 110}, {84, 0, 0}, {86, 161.5f, 59}}},
        {"NipCWsp", NipCWsp, {{1, 19.5f, 16.5f}, {2, 0, 0}, {111, 37, 211.5f}, {129, 120, 146}}},
        {"NipDWsp", NipDWsp, {{1, 31.5f, 16.5f}, {40, 116.5f, 42}, {64, 37, 194}, {97, 134, 102}}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const Spot& s : c.Spots) {
            EXPECT_EQ(c.Table[s.K].X, s.X) << "record " << s.K;
            EXPECT_EQ(c.Table[s.K].Y, s.Y) << "record " << s.K;
        }
    }
}

// The text positions (table records) each form prints as stored; every other text is
// printed in capitals.
const std::map<std::string, std::set<int>>& StoredTexts() {
    static const std::map<std::string, std::set<int>> stored = {
        {"NIP-1", {9,  10, 23, 26,  32,  33,  35,  37,  38,  48,  50,  51,  58,
                   93, 95, 96, 100, 112, 114, 115, 125, 127, 128, 138, 140, 141}},
        {"NIP-2", {8,  9,  14, 156, 157, 158, 159, 160, 161, 162, 70,  72,  73, 83,
                   85, 86, 96, 98,  99,  109, 111, 112, 116, 120, 129, 131, 132}},
        {"NIP-3", {9, 10, 21, 23, 27, 30, 39, 41, 42, 53, 55, 56}},
        {"NIP-1/A", {}},
        {"NIP-2/A", {4, 20, 21, 37, 38, 54, 55, 69, 71, 72}},
        {"NIP-B", {}},
        {"NIP-C",
         {14, 16, 17, 27, 29, 30, 40, 42, 43, 53, 55, 56, 66, 68, 69, 79, 81, 82, 92, 94, 95, 105, 107, 108}},
        {"NIP-D", {4, 20, 22, 23, 39, 41, 42, 58, 60, 61}},
    };
    return stored;
}

// A text of small Polish letters, with the position's number in its ten digits.
QString SmallLetters(int pole) {
    return QStringLiteral("żółw%1 4567890").arg(pole, 3, 10, QLatin1Char('0'));
}

class Nip3EdDrukTest : public CanvasFixture {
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
    // Page n (from 1) of the form named `name` printed.
    void Print(const std::string& name, std::size_t n) {
        for (const Nip3EdForm& form : Nip3EdForms())
            if (form.Name == name)
                return Print(form.Pages.at(n - 1).Print);
        FAIL() << "no form " << name;
    }
    bool Drew(const Drawn& d) const { return std::ranges::find(canvas.Texts, d) != canvas.Texts.end(); }

private:
    std::unique_ptr<CurrentRecords> records_;
};

// With the kind's margins of the page at 2 mm left and 40 mm up, every text lands at its
// record shifted by them, negative or not, in capitals unless the form keeps it as stored;
// only the NIP of page 1 is raised to the top edge.
TEST_F(Nip3EdDrukTest, EveryPageIsAJobWithItsMarginsItsCaseAndOnlyTheNipClamped) {
    const int dx = 20, dy = -400;
    for (const Nip3EdForm& form : Nip3EdForms()) {
        const std::set<int>& stored = StoredTexts().at(form.Name);
        for (std::size_t p = 0; p < form.Pages.size(); ++p) {
            const Nip3EdPage& page = form.Pages[p];
            SCOPED_TRACE(page.Title);
            const int number = static_cast<int>(p) + 1;
            SetMargin(form.Symbol, number, 2, -40);
            page.Fill(&SmallLetters);
            Print(page.Print);
            EXPECT_EQ(canvas.Events,
                      (QStringList{QStringLiteral("portrait"),
                                   QStringLiteral("begin ") + QString::fromStdString(page.Title),
                                   QStringLiteral("font Arial 11"), QStringLiteral("end")}));
            ASSERT_FALSE(canvas.Texts.empty());
            if (number == 1) {
                EXPECT_EQ(canvas.Texts.front().Y, 0) << "the NIP";
            }
            for (const Nip3EdPage::Item& item : page.Items()) {
                if (item.Op != PrintOp::Text && item.Op != PrintOp::Spaced)
                    continue;
                const bool upper = !stored.contains(item.K);
                EXPECT_EQ(item.Upper, upper) << "record " << item.K;
                const QString text = upper ? TPrn::UpperCased(item.Text) : item.Text;
                const int x = static_cast<int>(form.Table[item.K].X * 10) + dx;
                const int y = static_cast<int>(form.Table[item.K].Y * 10) + dy;
                const Drawn expected{x, y, item.Op == PrintOp::Text ? text : text.left(1)};
                EXPECT_TRUE(Drew(expected)) << testing::PrintToString(expected);
            }
        }
    }
}

// The positions that are neither plain texts, dates nor squares, by record, with the
// operation each takes.
TEST_F(Nip3EdDrukTest, NumbersListsAndBoxRowsTakeTheirOperations) {
    using O = PrintOp;
    const std::map<std::string, std::map<int, PrintOp>> expected = {
        {"NIP-1",
         {{1, O::Nip3322},
          {8, O::Cells11},
          {58, O::Spaced},
          {59, O::Lines},
          {60, O::Cells5},
          {83, O::Spaced13},
          {100, O::Spaced},
          {142, O::TwoDigits},
          {143, O::TwoDigits},
          {144, O::TwoDigits}}},
        {"NIP-2",
         {{1, O::Nip3223},
          {10, O::Regon},
          {14, O::Spaced},
          {32, O::Spaced},
          {41, O::Lines},
          {42, O::Cells5},
          {60, O::Spaced13},
          {115, O::Nip3223},
          {116, O::Spaced},
          {120, O::Spaced},
          {133, O::TwoDigits},
          {134, O::TwoDigits},
          {135, O::TwoDigits},
          {136, O::TwoDigits}}},
        {"NIP-3", {{1, O::Nip3322}, {8, O::Cells11}, {68, O::Spaced13}, {69, O::Lines}}},
        {"NIP-1/A",
         {{1, O::Nip3322},
          {5, O::Cells11},
          {10, O::Spaced},
          {17, O::Spaced},
          {24, O::Spaced},
          {31, O::Spaced}}},
        {"NIP-2/A",
         {{1, O::Nip3223},
          {4, O::Spaced},
          {8, O::Nip3223},
          {9, O::Regon},
          {25, O::Nip3223},
          {26, O::Regon},
          {42, O::Nip3223},
          {43, O::Regon},
          {59, O::Nip3223},
          {60, O::Regon}}},
        {"NIP-B", {{1, O::Spaced13}, {3, O::Lines}}},
        {"NIP-C", {{1, O::Spaced13}, {3, O::Lines}}},
        {"NIP-D", {{1, O::Nip3223}, {4, O::Spaced}, {10, O::Spaced13}, {29, O::Spaced13}, {48, O::Spaced13}}},
    };
    for (const Nip3EdForm& form : Nip3EdForms()) {
        SCOPED_TRACE(form.Name);
        std::map<int, PrintOp> ops;
        for (const Nip3EdPage& page : form.Pages)
            for (const Nip3EdPage::Item& item : page.Items())
                if (item.Op != O::Text && item.Op != O::Date && item.Op != O::Cross)
                    ops.emplace(item.K, item.Op);
        EXPECT_EQ(ops, expected.at(form.Name));
    }
}

struct CountCase {
    int Value;
    QStringList Digits; // drawn at the box and 5 mm right of it
};

// A count of attached forms prints in its two boxes only when there is one and it fits.
TEST_F(Nip3EdDrukTest, CountsOfAttachmentsPrintOnlyWhenThereAreSome) {
    for (const CountCase& c :
         {CountCase{0, {}}, CountCase{3, {QStringLiteral("0"), QStringLiteral("3")}},
          CountCase{12, {QStringLiteral("1"), QStringLiteral("2")}}, CountCase{100, {}}}) {
        SCOPED_TRACE(c.Value);
        CurrentNip1->Clear();
        CurrentNip1->P143 = c.Value;
        Print("NIP-1", 4);
        std::vector<Drawn> expected;
        if (!c.Digits.isEmpty())
            expected = {{1020, 1770, c.Digits[0]}, {1070, 1770, c.Digits[1]}};
        EXPECT_EQ(canvas.Texts, expected);

        CurrentNip2->Clear();
        CurrentNip2->P136 = c.Value;
        Print("NIP-2", 4);
        expected.clear();
        if (!c.Digits.isEmpty())
            expected = {{1740, 1430, c.Digits[0]}, {1790, 1430, c.Digits[1]}};
        EXPECT_EQ(canvas.Texts, expected);
    }
}

// The keeper's name, printed last on page 3, is fitted to its 102 mm line; on the recording
// canvas a character is 0.7 mm at any size, so a name of 150 characters shrinks the font to
// 6 points and is cut after 145 characters (101.5 mm). The next page starts at the print
// font again.
TEST_F(Nip3EdDrukTest, TheKeepersNameIsFittedToItsLineLast) {
    TNip1& r = *CurrentNip1;
    r.Clear();
    r.P83 = QStringLiteral("123-456-78-90");
    r.P102 = QStringLiteral("krótka");
    r.P84 = QStringLiteral("biuro rachunkowe ") + QString(133, QChar(u'ż'));
    Print("NIP-1", 3);
    EXPECT_EQ(
        canvas.Events,
        (QStringList{QStringLiteral("portrait"), QStringLiteral("begin NIP-1 - Strona 3"),
                     QStringLiteral("font Arial 11"), QStringLiteral("font Arial 10"),
                     QStringLiteral("font Arial 9"), QStringLiteral("font Arial 8"),
                     QStringLiteral("font Arial 7"), QStringLiteral("font Arial 6"), QStringLiteral("end")}));
    ASSERT_FALSE(canvas.Texts.empty());
    EXPECT_EQ(canvas.Texts.back(), (Drawn{975, 1175, TPrn::UpperCased(r.P84.left(145))}));
    // The NIP keeps its dashes, one character a cell.
    EXPECT_TRUE(Drew({255 + 53, 1175, QStringLiteral("2")}));
    EXPECT_TRUE(Drew({255 + 159, 1175, QStringLiteral("-")}));
    EXPECT_TRUE(Drew({215, 2540, QStringLiteral("KRÓTKA")}));

    r.P84 = QString(145, QChar(u'A'));
    Print("NIP-1", 3);
    EXPECT_EQ(canvas.Events[2], QStringLiteral("font Arial 11"));
    EXPECT_EQ(canvas.Events.size(), 4);
    EXPECT_EQ(canvas.Texts.back().Text.size(), 145);

    Print("NIP-1", 1);
    EXPECT_EQ(canvas.Events[2], QStringLiteral("font Arial 11"));
}

} // namespace

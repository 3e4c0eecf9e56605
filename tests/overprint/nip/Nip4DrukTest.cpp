// The seven NIP overprints of edition 4 on the recording canvas at 254 dpi, where a
// millimetre is ten pixels: the tables against the forms, every item at its record with the
// value of its own position, every box at its own record, the NIPs with and without their
// dashes, the clamped NIP, the counts of attachments, the special-status codes, the titles
// and the margins of each page.

#include "../RecordingCanvas.h"
#include "Nip4Forms.h"
#include "core/Kinds.h"
#include "core/Margins.h"
#include "records/CurrentRecords.h"
#include "shell/EditionRows.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <ranges>
#include <set>

namespace {

using nip4_test::Form;
using nip4_test::Forms;
using nip4_test::Marker;

int Px(float mm) {
    return static_cast<int>(std::lround(mm * 10));
}

// ---- The tables ------------------------------------------------------------------------

struct Spot {
    int K;
    float X, Y;
};

struct TableCase {
    std::set<int> Zeros;     // the records that hold 0/0
    std::vector<Spot> Spots; // first, last and odd records as the forms give them
};

// By the row's title; a later edition is held to the cases of its neighbour (KeptTitle) unless
// it has its own.
const std::map<QString, TableCase>& TableCases() {
    static const std::map<QString, TableCase> cases = {
        {QStringLiteral("NIP-1 (4)"),
         {{2, 3, 4, 6, 16, 21, 62, 78, 79, 110, 124},
          {{1, 22, 16.5f}, {39, 149.5f, 34}, {136, 33.5f, 204}, {165, 115, 143.5f}}}},
        {QStringLiteral("NIP-2 (4)"),
         {{2, 3, 4, 6, 32, 34, 35, 36, 37, 38, 55, 56, 69, 81, 110, 115, 119},
          {{1, 23.5f, 16.5f}, {111, 18, 171}, {175, 102.5f, 228.5f}, {194, 171, 52}}}},
        {QStringLiteral("NIP-3 (4)"),
         {{2, 3, 4, 6, 16, 21, 66}, {{1, 23, 16.5f}, {26, 148, 238}, {86, 180.5f, 204}}}},
        {QStringLiteral("NIP-2/A (4)"),
         {{5, 20, 35, 50}, {{1, 23, 16.5f}, {65, 86, 195.5f}, {77, 150, 111}}}},
        {QStringLiteral("NIP-B (4)"), {{}, {{1, 24, 16.5f}, {48, 182, 143.5f}, {54, 84, 194}}}},
        {QStringLiteral("NIP-C (4)"),
         {{4, 16, 28, 40, 52, 64, 76, 88}, {{1, 25, 16.5f}, {100, 85, 194.5f}, {116, 126.5f, 144.5f}}}},
        {QStringLiteral("NIP-D (4)"),
         {{5, 7, 8, 22, 24, 25, 39, 41, 42}, {{1, 33, 16.5f}, {35, 180, 34}, {89, 134, 94}}}},
    };
    return cases;
}

// The records of the forms' multi-box positions and of the positions never printed hold
// 0/0; a few records as the forms give them (WspTablesTest checks each table against its
// pages).
TEST(Nip4WspTest, EveryTableHoldsItsFormsPlaces) {
    for (const QString& key : TableCases() | std::views::keys)
        EXPECT_TRUE(declaration_forms::NamesRowOrForm(key)) << key.toStdString();
    for (const Form& f : Forms()) {
        SCOPED_TRACE(f.Title.toStdString());
        const QString kept =
            declaration_forms::KeptTitle(f.Title, [](const QString& t) { return TableCases().contains(t); });
        ASSERT_FALSE(kept.isEmpty());
        const TableCase& c = TableCases().at(kept);
        std::set<int> zeros;
        for (const TWspRecord& r : f.Table.Records())
            if (r.Point.X == 0 && r.Point.Y == 0)
                zeros.insert(r.K);
        EXPECT_EQ(zeros, c.Zeros);
        for (const Spot& s : c.Spots) {
            EXPECT_EQ(f.Table[s.K].X, s.X) << "record " << s.K;
            EXPECT_EQ(f.Table[s.K].Y, s.Y) << "record " << s.K;
        }
        // Only the page-1 NIP is raised to the top edge.
        for (std::size_t p = 0; p < f.Items.size(); ++p)
            for (const nip4_test::ItemInfo& item : f.Items[p])
                EXPECT_EQ(item.Clamped, p == 0 && item.K == 1) << "page " << p + 1 << " record " << item.K;
    }
}

// ---- The pages -------------------------------------------------------------------------

class Nip4DrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        forms_ = Forms();
    }
    void TearDown() override {
        records_.reset();
        CanvasFixture::TearDown();
    }
    void Reset() {
        canvas.Texts.clear();
        canvas.Events.clear();
    }
    // Every page of the form, what they draw gathered.
    void PrintAll(const Form& f) {
        Reset();
        for (auto page : f.Pages)
            page();
    }
    bool Drew(const Drawn& d) const { return std::ranges::find(canvas.Texts, d) != canvas.Texts.end(); }
    Drawn At(const Form& f, int k, const QString& text, int dx = 0) const {
        return {Px(f.Table[k].X) + dx, Px(f.Table[k].Y), text};
    }
    // The characters drawn on the line of record k from its x on, left to right.
    QString Row(const Form& f, int k) const {
        std::vector<Drawn> row;
        for (const Drawn& d : canvas.Texts)
            if (d.Y == Px(f.Table[k].Y) && d.X >= Px(f.Table[k].X) && d.X < Px(f.Table[k].X) + 700)
                row.push_back(d);
        std::ranges::sort(row, {}, &Drawn::X);
        QString s;
        for (const Drawn& d : row)
            s += d.Text;
        return s;
    }
    // Every form of the name, one of each edition of the form.
    std::vector<const Form*> Named(const QString& name) const {
        std::vector<const Form*> named;
        for (const Form& f : forms_)
            if (f.Name == name)
                named.push_back(&f);
        EXPECT_FALSE(named.empty()) << name.toStdString();
        return named;
    }

    std::vector<Form> forms_;

private:
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Nip4DrukTest, ClearedFormsPrintBlankPagesUnderTheirTitles) {
    for (const Form& f : forms_) {
        f.Clear();
        for (std::size_t p = 0; p < f.Pages.size(); ++p) {
            SCOPED_TRACE(f.Name.toStdString() + " page " + std::to_string(p + 1));
            Reset();
            f.Pages[p]();
            ASSERT_GE(canvas.Events.size(), 2);
            EXPECT_EQ(canvas.Events[1], QStringLiteral("begin %1 - Strona %2").arg(f.Name).arg(p + 1));
            EXPECT_EQ(canvas.Events.back(), QStringLiteral("end"));
            EXPECT_TRUE(canvas.Texts.empty()) << canvas.Words().join(u'|').toStdString();
        }
    }
}

// Each position filled with a value of its own: every item prints at its record, texts in
// capitals, rows of boxes and dates beginning with the characters of their own position.
TEST_F(Nip4DrukTest, EveryItemPrintsItsOwnPositionAtItsRecord) {
    const QLatin1Char zero('0');
    for (const Form& f : forms_) {
        SCOPED_TRACE(f.Name.toStdString());
        f.Clear();
        f.Fill();
        PrintAll(f);
        for (const auto& page : f.Items)
            for (const nip4_test::ItemInfo& item : page) {
                const int k = item.K;
                const QString digit = QString::number(k).left(1);
                const QString day = QStringLiteral("%1").arg(nip4_test::DateOf(k).day(), 2, 10, zero);
                std::vector<Drawn> expected;
                switch (item.Op) {
                case PrintOp::Text:
                    if (k <= f.LastPosition)
                        expected = {At(f, k, Marker(k).toUpper())};
                    break;
                case PrintOp::Lines:
                    expected = {At(f, k, Marker(k).toUpper()),
                                {Px(f.Table[k].X), Px(f.Table[k].Y) + RecordingCanvas::LineHeight,
                                 QStringLiteral("DRUGI")}};
                    break;
                case PrintOp::Spaced:
                    expected = {At(f, k, QStringLiteral("T")), At(f, k, digit, 53)};
                    break;
                case PrintOp::Spaced13:
                    expected = {At(f, k, QStringLiteral("t")), At(f, k, digit, 53)};
                    break;
                case PrintOp::Cells14:
                case PrintOp::Cells11:
                case PrintOp::Cells5:
                    expected = {At(f, k, QStringLiteral("t")), At(f, k, digit, 50)};
                    break;
                case PrintOp::Date:
                    expected = {At(f, k, day.left(1)), At(f, k, day.mid(1), 50)};
                    break;
                case PrintOp::TwoDigits:
                    expected = {At(f, k, QStringLiteral("0")), At(f, k, QStringLiteral("2"), 50)};
                    break;
                case PrintOp::Cross:
                    expected = {At(f, k, QStringLiteral("X"))};
                    break;
                default:
                    break;
                }
                for (const Drawn& d : expected)
                    EXPECT_TRUE(Drew(d)) << "record " << k << ": " << testing::PrintToString(d);
            }
    }
}

struct BoxRun {
    int Pole, First, Last, Entry; // boxes First to Last of Pole at records from Entry on
};

// Every box of every form, from the box tables of the forms; a single box of a position is
// its box 0 (NIP-B keeps its single boxes as box 1).
const std::map<QString, std::vector<BoxRun>>& BoxRuns() {
    static const std::map<QString, std::vector<BoxRun>> runs = {
        {QStringLiteral("NIP-1"),
         {{4, 1, 2, 130},
          {6, 1, 2, 132},
          {16, 1, 2, 134},
          {21, 8, 15, 136},
          {21, 17, 20, 144},
          {37, 0, 0, 37},
          {38, 0, 0, 38},
          {57, 0, 0, 57},
          {62, 1, 3, 148},
          {72, 0, 0, 72},
          {77, 0, 0, 77},
          {78, 1, 4, 151},
          {79, 1, 2, 155},
          {98, 0, 0, 98},
          {110, 1, 2, 157},
          {124, 1, 7, 159}}},
        {QStringLiteral("NIP-2"),
         {{4, 1, 3, 121},
          {6, 1, 2, 124},
          {9, 0, 0, 9},
          {12, 0, 0, 12},
          {17, 0, 0, 17},
          {32, 1, 2, 126},
          {34, 1, 3, 128},
          {34, 4, 4, 194},
          {35, 1, 2, 131},
          {36, 1, 34, 133},
          {37, 1, 2, 167},
          {54, 0, 0, 54},
          {55, 1, 4, 176},
          {56, 1, 2, 180},
          {69, 1, 2, 182},
          {81, 1, 2, 184},
          {110, 1, 8, 186}}},
        {QStringLiteral("NIP-3"),
         {{4, 1, 2, 69},
          {6, 1, 2, 71},
          {16, 1, 2, 73},
          {21, 8, 15, 75},
          {21, 17, 20, 83},
          {37, 0, 0, 37},
          {38, 0, 0, 38},
          {57, 0, 0, 57},
          {59, 0, 0, 59},
          {60, 0, 0, 60}}},
        {QStringLiteral("NIP-2/A"), {{5, 1, 3, 66}, {20, 1, 3, 69}, {35, 1, 3, 72}, {50, 1, 3, 75}}},
        {QStringLiteral("NIP-B"),
         {{8, 1, 1, 8},
          {13, 1, 1, 13},
          {18, 1, 1, 18},
          {23, 1, 1, 23},
          {28, 1, 1, 28},
          {33, 1, 1, 33},
          {38, 1, 1, 38},
          {43, 1, 1, 43},
          {48, 1, 1, 48},
          {53, 1, 1, 53}}},
        {QStringLiteral("NIP-C"),
         {{4, 1, 2, 101},
          {16, 1, 2, 103},
          {28, 1, 2, 105},
          {40, 1, 2, 107},
          {52, 1, 2, 109},
          {64, 1, 2, 111},
          {76, 1, 2, 113},
          {88, 1, 2, 115}}},
        {QStringLiteral("NIP-D"),
         {{5, 1, 3, 57},
          {7, 1, 5, 60},
          {8, 1, 3, 65},
          {22, 1, 3, 68},
          {24, 1, 5, 71},
          {25, 1, 3, 76},
          {39, 1, 3, 79},
          {41, 1, 5, 82},
          {42, 1, 3, 87}}},
    };
    return runs;
}

// One box set in an empty form: one cross on all its pages, at the box's own record.
TEST_F(Nip4DrukTest, EveryBoxCrossesAtItsOwnRecordAlone) {
    for (const Form& f : forms_) {
        int boxes = 0;
        for (const BoxRun& run : BoxRuns().at(f.Name))
            for (int box = run.First; box <= run.Last; ++box) {
                const int entry = run.Entry + box - run.First;
                SCOPED_TRACE(QStringLiteral("%1 P%2_%3").arg(f.Name).arg(run.Pole).arg(box).toStdString());
                f.Clear();
                f.Box(run.Pole, box) = true;
                PrintAll(f);
                EXPECT_EQ(canvas.Texts, std::vector<Drawn>{At(f, entry, QStringLiteral("X"))});
                ++boxes;
            }
        // Every cross the pages print is one of the boxes above.
        std::size_t crosses = 0;
        for (const auto& page : f.Items)
            crosses +=
                static_cast<std::size_t>(std::ranges::count(page, PrintOp::Cross, &nip4_test::ItemInfo::Op));
        EXPECT_EQ(crosses, static_cast<std::size_t>(boxes)) << f.Name.toStdString();
    }
}

// The taxpayer's NIP of page 1 goes to the top edge when the margin lifts it off the sheet;
// the position printed next keeps its place above the edge.
TEST_F(Nip4DrukTest, TheOwnNipIsRaisedToTheTopEdgeAlone) {
    for (const Form& f : forms_) {
        SCOPED_TRACE(f.Name.toStdString());
        SetMargin(KindSymbols[f.Kind], 1, 0, -20);
        const auto next = std::ranges::find(f.Items[0], PrintOp::Text, &nip4_test::ItemInfo::Op);
        ASSERT_NE(next, f.Items[0].end());
        f.Clear();
        f.Text(1) = QStringLiteral("526-104-08-28");
        f.Text(next->K) = Marker(next->K);
        Reset();
        f.Pages[0]();
        EXPECT_TRUE(Drew({Px(f.Table[1].X), 0, QStringLiteral("5")}));
        EXPECT_TRUE(Drew({Px(f.Table[next->K].X), Px(f.Table[next->K].Y) - 200, Marker(next->K).toUpper()}));
    }
}

// The taxpayer's own NIP prints its ten digits; the NIPs of the header of NIP-B and NIP-C,
// of NIP-2's office and parent and of NIP-2/A's units drop their dashes and keep the rest;
// the others print as stored. Thirteen characters at most.
TEST_F(Nip4DrukTest, NipsPrintWithOrWithoutTheirDashes) {
    const QString stored = QStringLiteral("PL 526-104-08-28xyz");
    const QString dropped = QStringLiteral("PL 5261040828"), asStored = QStringLiteral("PL 526-104-08");
    struct Case {
        const char* Form;
        std::vector<int> Dropped, AsStored;
    };
    for (const Case& c : {Case{"NIP-1", {}, {80, 127}},
                          {"NIP-2", {57, 94}, {116, 120}},
                          {"NIP-3", {}, {63, 67}},
                          {"NIP-2/A", {8, 23, 38, 53}, {}},
                          {"NIP-B", {1}, {}},
                          {"NIP-C", {1}, {}},
                          {"NIP-D", {}, {10, 27, 44}}}) {
        for (const Form* f : Named(QString::fromLatin1(c.Form)))
            for (const auto& [positions, expected] :
                 {std::pair{c.Dropped, dropped}, std::pair{c.AsStored, asStored}})
                for (int k : positions) {
                    SCOPED_TRACE(f->Title.toStdString() + " P" + std::to_string(k));
                    f->Clear();
                    f->Text(k) = stored;
                    PrintAll(*f);
                    EXPECT_EQ(Row(*f, k), expected);
                    EXPECT_EQ(f->Text(k), stored); // the member is left as it was
                }
    }
    // The own NIP: its digits in the boxes of the form, nothing unless there are ten.
    for (const char* name : {"NIP-1", "NIP-2", "NIP-3", "NIP-2/A", "NIP-D"})
        for (const Form* named : Named(QString::fromLatin1(name))) {
            const Form& f = *named;
            SCOPED_TRACE(f.Title.toStdString());
            f.Clear();
            f.Text(1) = QStringLiteral("526-104-08-28");
            PrintAll(f);
            EXPECT_EQ(canvas.Words().join(QString()), QStringLiteral("5261040828"));
            f.Text(1) = QStringLiteral("526-104-08-2");
            PrintAll(f);
            EXPECT_TRUE(canvas.Texts.empty());
        }
}

// The two NIP box groupings: NIP-1 3-3-2-2, NIP-2 3-2-2-3 (the fifth digit tells them apart).
TEST_F(Nip4DrukTest, TheOwnNipFollowsTheBoxGroupingOfItsForm) {
    for (const auto& [name, fifth] :
         {std::pair{"NIP-1", 235}, {"NIP-3", 235}, {"NIP-2", 230}, {"NIP-D", 230}})
        for (const Form* f : Named(QString::fromLatin1(name))) {
            f->Clear();
            f->Text(1) = QStringLiteral("1234567890");
            PrintAll(*f);
            EXPECT_TRUE(Drew(At(*f, 1, QStringLiteral("5"), fifth))) << f->Title.toStdString();
        }
}

// The counts of attached forms print in two digits, and only when there are any.
TEST_F(Nip4DrukTest, CountsOfAttachmentsPrintOnlyWhenAny) {
    for (const auto& [name, positions] :
         {std::pair{"NIP-1", std::vector{122, 123}}, {"NIP-2", {106, 107, 108, 109}}})
        for (const Form* named : Named(QString::fromLatin1(name)))
            for (int k : positions) {
                const Form& f = *named;
                SCOPED_TRACE(f.Title.toStdString() + " P" + std::to_string(k));
                f.Clear();
                PrintAll(f);
                EXPECT_TRUE(canvas.Texts.empty());
                f.Number(k) = 3;
                PrintAll(f);
                EXPECT_EQ(canvas.Texts, (std::vector<Drawn>{At(f, k, QStringLiteral("0")),
                                                            At(f, k, QStringLiteral("3"), 50)}));
            }
}

// NIP-2's special status: the code of each square as it is, a blank or empty one invisible
// (edition 4's record by its members).
TEST_F(Nip4DrukTest, SpecialStatusCodesPrintInTheirSquares) {
    const Form& f = *std::ranges::find(forms_, QStringLiteral("NIP-2 (4)"), &Form::Title);
    f.Clear();
    TNip2_4& r = *CurrentNip2_4;
    r.P38_1 = QStringLiteral("+");
    r.P38_2 = QStringLiteral("-");
    r.P38_3 = QStringLiteral(" ");
    r.P38_4 = QString();
    r.P38_7 = QStringLiteral("+");
    PrintAll(f);
    std::vector<Drawn> visible;
    for (const Drawn& d : canvas.Texts)
        if (!d.Text.trimmed().isEmpty())
            visible.push_back(d);
    EXPECT_EQ(visible, (std::vector<Drawn>{At(f, 169, QStringLiteral("+")), At(f, 170, QStringLiteral("-")),
                                           At(f, 175, QStringLiteral("+"))}));
}

// The last page of each form, printed alone, ends with the date of filling, moved by the
// margins of its own page.
TEST_F(Nip4DrukTest, TheLastPageTakesTheMarginsOfItsPage) {
    const std::map<QString, int> dateOfFilling = {
        {QStringLiteral("NIP-1"), 129},  {QStringLiteral("NIP-2"), 112}, {QStringLiteral("NIP-3"), 65},
        {QStringLiteral("NIP-2/A"), 65}, {QStringLiteral("NIP-B"), 54},  {QStringLiteral("NIP-C"), 100},
        {QStringLiteral("NIP-D"), 56}};
    for (const Form& f : forms_) {
        SCOPED_TRACE(f.Name.toStdString());
        const int page = static_cast<int>(f.Pages.size());
        const int k = dateOfFilling.at(f.Name);
        SetMargin(KindSymbols[f.Kind], page, 3, -2);
        f.Clear();
        f.Date(k) = QDate(2024, 5, 17);
        Reset();
        f.Pages.back()();
        ASSERT_EQ(canvas.Texts.size(), 8u);
        EXPECT_EQ(canvas.Texts.front(),
                  (Drawn{Px(f.Table[k].X) + 30, Px(f.Table[k].Y) - 20, QStringLiteral("1")}));
        EXPECT_EQ(canvas.Words().join(QString()), QStringLiteral("17052024"));
    }
}

} // namespace

// The PIT-4 overprint of editions 15, 16 and 17 on a recording canvas: the places of the
// three tables as the paper forms have them, the formats of each edition, the kind of
// payer, the name (on its one line, or line under line), and the NIP kept on the sheet by a
// negative margin.

#include "Pit4Places.h"
#include "core/Margins.h"
#include "overprint/RecordingCanvas.h"
#include "overprint/pit/Pit4Overprint.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "shell/EditionRows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace currency_literals;

// The recording canvas prints at 254 dpi: a millimetre is 10 pixels, a character 7 wide.
using pit4_places::FormPlaces;
using pit4_places::Point;

namespace {

int Px(double mm) {
    return static_cast<int>(std::lround(mm * 10));
}

Drawn At(const QString& text, double xmm, double ymm) {
    return {Px(xmm), Px(ymm), text};
}

// An amount ending at the place given; thousands are grouped by non-breaking spaces,
// written here as plain ones.
Drawn Right(QString text, double xmm, double ymm) {
    text.replace(QLatin1Char(' '), QChar(0x00A0));
    return {Px(xmm) - RecordingCanvas::CharWidth * static_cast<int>(text.size()), Px(ymm), text};
}

} // namespace

class Pit4DrukTest : public CanvasFixture {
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

    // Whether a text begins at the place, or an amount ends there.
    bool DrewAt(Point p, bool right) const {
        return std::ranges::any_of(canvas.Texts, [&](const Drawn& d) {
            const int x = right ? d.X + RecordingCanvas::CharWidth * static_cast<int>(d.Text.size()) : d.X;
            return x == Px(p.X) && d.Y == Px(p.Y);
        });
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

// An edition of PIT-4 in the table of editions: its number, its overprint's two pages and
// its current record.
struct PrintedEdition {
    int Number;
    void (*Page1)();
    void (*Page2)();
    std::function<Currency&(int pole)> Slot;
    std::function<void(const QStringList&)> SetName;
};

std::vector<PrintedEdition> Editions() {
    std::vector<PrintedEdition> editions;
    declaration_forms::RowsOfKind<Pit4Form>(Kind::Pit4, [&editions](const auto& row) {
        const auto current = row.Current;
        editions.push_back({std::stoi(row.Edition), row.Overprint.Pages[0], row.Overprint.Pages[1],
                            [current](int pole) -> Currency& { return (*current)->Slot(pole); },
                            [current](const QStringList& lines) { (*current)->P8 = lines; }});
    });
    return editions;
}

// The editions whose paper places are typed here (pit4_places): a later edition's places are
// its sheet's alone, held by its reviewed form record.
std::vector<PrintedEdition> PlacedEditions() {
    std::vector<PrintedEdition> editions = Editions();
    std::erase_if(editions, [](const PrintedEdition& e) { return FormPlaces(e.Number).empty(); });
    return editions;
}

TEST_F(Pit4DrukTest, EveryPageIsOneJobTitledWithItsNumber) {
    for (const PrintedEdition& e : Editions())
        for (const auto& [page, n] : {std::pair{e.Page1, 1}, std::pair{e.Page2, 2}}) {
            Print(page);
            EXPECT_EQ(canvas.Events.filter(QStringLiteral("begin")),
                      QStringList{QStringLiteral("begin PIT-4 - Strona %1").arg(n)});
            EXPECT_EQ(canvas.Events.count(QStringLiteral("end")), 1);
        }
}

// A declaration with every position filled prints each one at the place its form gives.
TEST_F(Pit4DrukTest, EveryPositionPrintsAtThePlaceOfItsForm) {
    declaration_forms::RowsOfKind<Pit4Form>(Kind::Pit4,
                                            [](const auto& row) { pit4_places::FillAll(**row.Current); });
    for (const PrintedEdition& e : PlacedEditions()) {
        const std::map<int, Point> places = FormPlaces(e.Number);
        for (auto [page, first] : {std::pair{e.Page1, true}, std::pair{e.Page2, false}}) {
            Print(page);
            for (const auto& [k, p] : places) {
                if (pit4_places::OnPageOne(k) == first) {
                    EXPECT_TRUE(DrewAt(p, k >= 19 && k <= 53)) << "edition " << e.Number << ", record " << k;
                }
            }
        }
    }
}

// Edition 15 prints every amount with grosze, the counts too; edition 16 the counts as whole
// numbers; edition 17 also the advances, their total and 44, 45, 49, 50 and 52 in whole zloty.
TEST_F(Pit4DrukTest, AmountsPrintInTheFormatsOfTheirEdition) {
    const struct {
        int Pole;
        Currency Value;
        const char* Ed15;
        const char* Ed16;
        const char* Ed17;
    } cases[] = {
        {19, 12_zl, "12,00", "12", "12"},                     // a count
        {20, 1234.56_zl, "1 234,56", "1 234,56", "1 234,56"}, // payments
        {42, 1234.5_zl, "1 234,50", "1 234,50", "1 235"},     // advances
        {44, 99.99_zl, "99,99", "99,99", "100"},              //
        {47, 10.1_zl, "10,10", "10,10", "10,10"},             // an overpayment credited
        {52, 3.25_zl, "3,25", "3,25", "3"},                   // the payer's remuneration
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.Pole);
        for (const PrintedEdition& e : PlacedEditions()) {
            const char* expected = e.Number == 15   ? c.Ed15
                                   : e.Number == 16 ? c.Ed16
                                   : e.Number == 17 ? c.Ed17
                                                    : nullptr;
            ASSERT_NE(expected, nullptr) << "no formats of edition " << e.Number;
            Currency& slot = e.Slot(c.Pole);
            // The row of a count is filled, so that edition 17 prints the row.
            slot = c.Value;
            Print(c.Pole <= 43 ? e.Page1 : e.Page2);
            slot = Currency();
            const Point p = FormPlaces(e.Number).at(c.Pole);
            EXPECT_TRUE(Drew(Right(QString::fromUtf8(expected), p.X, p.Y)))
                << "edition " << e.Number << ": " << testing::PrintToString(canvas.Texts);
        }
    }
}

// An empty declaration prints the month as "00" and what its record always prints: the
// tax to transfer and the amount to pay, and in edition 17 the total of the advances.
TEST_F(Pit4DrukTest, AnEmptyDeclarationPrintsOnlyWhatIsAlwaysPrinted) {
    Print(Pit4Printout<TPit4_16, CurrentPit4_16, Pit4_16Sheet>.Pages[0]);
    EXPECT_EQ(canvas.Texts, (std::vector<Drawn>{At("0", 75, 43), At("0", 80, 43)}));
    Print(Pit4Printout<TPit4_17, CurrentPit4_17, Pit4_17Sheet>.Pages[0]);
    EXPECT_EQ(canvas.Texts, (std::vector<Drawn>{At("0", 75, 42), At("0", 80, 42), Right("0", 199, 259.76)}));
    Print(Pit4Printout<TPit4, CurrentPit4, Pit4_15Sheet>.Pages[1]);
    EXPECT_EQ(canvas.Texts, (std::vector<Drawn>{Right("0,00", 199.5, 84), Right("0,00", 199.5, 101)}));
    Print(Pit4Printout<TPit4_17, CurrentPit4_17, Pit4_17Sheet>.Pages[1]);
    EXPECT_EQ(canvas.Texts, (std::vector<Drawn>{Right("0,00", 196.5, 84.5), Right("0,00", 196.5, 101.5)}));
}

// The header: the NIP as entered, dashes included, in thirteen boxes; the year in four;
// the texts in capitals; a name of several lines on its one line; a cross for each box of
// the kind of payer that is set, and none for a box that is not.
TEST_F(Pit4DrukTest, TheHeaderOfPageOne) {
    TPit4_17& r = *CurrentPit4_17;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 3;
    r.Rok = 2006;
    r.P8 = QStringList{QStringLiteral("Żółta Łódka"), QStringLiteral("sp. z o.o.")};
    r.P7_2 = true;
    r.P17 = QStringLiteral("90-001");
    Print(Pit4Printout<TPit4_17, CurrentPit4_17, Pit4_17Sheet>.Pages[0]);
    EXPECT_TRUE(Drew(At("5", 16, 16.5)));
    EXPECT_TRUE(Drew(At("6", 16 + 12 * 69.0 / 13, 16.5)));
    EXPECT_TRUE(Drew(At("0", 75, 42)));
    EXPECT_TRUE(Drew(At("3", 80, 42)));
    EXPECT_TRUE(Drew(At("2", 104, 42)));
    EXPECT_TRUE(Drew(At("6", 104 + 15.75, 42)));
    EXPECT_TRUE(Drew(At(QStringLiteral("ŻÓŁTA ŁÓDKA"), 21, 120)));
    EXPECT_TRUE(Drew(At(QStringLiteral("SP. Z O.O."), 21, 124)));
    EXPECT_TRUE(Drew(At("X", 137, 111)));
    EXPECT_FALSE(Drew(At("X", 48, 111)));
    EXPECT_TRUE(Drew(At("90-001", 99.5, 161)));
}

// The payer's name: the oldest edition has one line for it and joins its lines there; the
// later ones write them one under another from the position's point. No lines, no text.
TEST_F(Pit4DrukTest, ThePayersNameLines) {
    const QStringList name = {QStringLiteral("Jan Kowalski"), QStringLiteral("  "),
                              QStringLiteral("1970-01-02")};
    for (const PrintedEdition& e : PlacedEditions()) {
        SCOPED_TRACE(e.Number);
        const Point p = FormPlaces(e.Number).at(8);
        for (const QStringList& lines : {name, QStringList{}}) {
            e.SetName(lines);
            Print(e.Page1);
            // Where each text of the name was drawn, in pixels.
            QStringList printed;
            for (const Drawn& d : canvas.Texts)
                if (d.Text.contains(QStringLiteral("KOWALSKI")) || d.Text == QStringLiteral("1970-01-02"))
                    printed << QStringLiteral("%1 %2 %3").arg(d.X).arg(d.Y).arg(d.Text);
            const auto at = [&](int line, const char* text) {
                return QStringLiteral("%1 %2 %3")
                    .arg(Px(p.X))
                    .arg(Px(p.Y) + line * RecordingCanvas::LineHeight)
                    .arg(QString::fromUtf8(text));
            };
            if (lines.isEmpty())
                EXPECT_TRUE(printed.isEmpty()) << printed.join(u'|').toStdString();
            else if (e.Number == 15)
                EXPECT_EQ(printed, QStringList{at(0, "JAN KOWALSKI 1970-01-02")});
            else
                EXPECT_EQ(printed, (QStringList{at(0, "JAN KOWALSKI"), at(2, "1970-01-02")}));
        }
    }
}

// A top margin that would put the NIP above the sheet keeps it at the top edge; every
// other position keeps its place moved by the margin.
TEST_F(Pit4DrukTest, ANegativeMarginKeepsTheNipOnTheSheet) {
    for (const PrintedEdition& e : PlacedEditions()) {
        SCOPED_TRACE(e.Number);
        declaration_forms::RowsOfKind<Pit4Form>(Kind::Pit4, [](const auto& row) {
            (*row.Current)->P1 = QStringLiteral("1");
            (*row.Current)->P6 = QStringLiteral("urząd");
        });
        SetMargin(QStringLiteral("P4"), 1, 0, -20);
        Print(e.Page1);
        const std::map<int, Point> places = FormPlaces(e.Number);
        EXPECT_TRUE(Drew(At("1", places.at(1).X, 0)));
        EXPECT_TRUE(Drew(At(QStringLiteral("URZĄD"), places.at(6).X, places.at(6).Y - 20)));
    }
}

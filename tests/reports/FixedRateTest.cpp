// The taxes a form fixes at one rate: every such row of every record computes its tax at the
// form's rate, and the report page prints that rate in the row (a rate cell of its own, or
// the words of the tax's caption), so that a rate changed on one side only is seen.

#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit8A.h"
#include "reports/pit/Pit8APages.h"
#include "shell/EditionRows.h"
#include "support/DmFixture.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace currency_literals;

namespace {

// The tax of a record whose position `base` is entered with `amount`, read at `tax`.
template <class R> std::function<Currency(int, Currency, int)> Entering() {
    return [](int base, Currency amount, int tax) {
        R r;
        r.Rok = 2006;
        r.Mies = 1;
        r.SetValue(static_cast<unsigned>(base), amount);
        r.Recalc();
        return r.GetValue(static_cast<unsigned>(tax));
    };
}

struct RateCase {
    std::string Row;
    std::function<Currency(int, Currency, int)> Record;
    ReportPages (*Pages)();
    int Entered; // the position entered: the base, or what the base is made of
    Currency Amount;
    int Tax;
    int Percent;
    Currency Expected;
};

// Every fixed-rate row, at a base that the rate turns into a tax of its own.
std::vector<RateCase> Cases() {
    const auto pit8a = Entering<TPit8A>();
    const auto pit8aPages = Pit8APreview<&CurrentPit8A, Pit8A_11Sheet>;
    std::vector<RateCase> cases = {
        {"PIT-8A row 1", pit8a, pit8aPages, 19, 1000_zl, 20, 10, 100_zl},
        {"PIT-8A row 2", pit8a, pit8aPages, 21, 1234_zl, 22, 10, 123.4_zl},
        {"PIT-8A row 3", pit8a, pit8aPages, 23, 1000_zl, 24, 20, 200_zl},
        {"PIT-8A row 4", pit8a, pit8aPages, 25, 555_zl, 26, 20, 111_zl},
        {"PIT-8A row 10", pit8a, pit8aPages, 42, 1000_zl, 43, 19, 190_zl},
        {"PIT-8A row 11", pit8a, pit8aPages, 44, 2000_zl, 45, 19, 380_zl},
        {"PIT-8A row 12", pit8a, pit8aPages, 46, 1000_zl, 47, 19, 190_zl},
        // The income of the first row is the base: 1 000 zl less no costs.
        {"PIT-13 advance", Entering<TPit13>(), Pit8APreview<&CurrentPit13, Pit13_10Sheet>, 20, 1000_zl, 36,
         19, 190_zl},
    };
    // Every edition of PIT-5L: an amount raising the base of a month without income is the base.
    declaration_forms::RowsOfKind<Pit5LForm>(Kind::Pit5L, [&cases](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        cases.push_back({row.Title().toStdString() + " tax", Entering<R>(), row.ReportPages, 26, 1003_zl, 28,
                         19, 190.57_zl});
    });
    return cases;
}

class FixedRateTest : public DmFixture {
protected:
    CurrentRecords records_;
};

TEST_F(FixedRateTest, EveryFixedRateRowIsTaxedAtTheFormsRate) {
    for (const RateCase& c : Cases())
        EXPECT_EQ(c.Record(c.Entered, c.Amount, c.Tax), c.Expected)
            << c.Row << ": " << c.Amount.ToString() << " at " << c.Percent << " %";
}

// Whether a text shows the rate: a cell of the rate alone, or "19%" within words.
bool ShowsRate(const QString& text, int percent) {
    const QString rate = QString::number(percent);
    const QRegularExpression inWords(QStringLiteral("(^|\\D)%1\\s?%").arg(rate));
    return text.trimmed() == rate || inWords.match(text).hasMatch();
}

TEST_F(FixedRateTest, ThePagePrintsTheRateInTheRowOfTheTax) {
    for (const RateCase& c : Cases()) {
        bool shown = false, found = false;
        const ReportPages pages = c.Pages();
        for (const auto& page : pages) {
            const PageDescription& d = page->Description();
            for (const PageComponent& tax : d.Components) {
                if (tax.From != Source::Amount || tax.Pole != c.Tax)
                    continue;
                found = true;
                // Any text on the tax's line: its own caption, a rate cell, the row's words.
                const double line = tax.Place.Top + tax.Place.Height / 2;
                for (const PageComponent& other : d.Components)
                    if (other.Place.Top <= line && line <= other.Place.Top + other.Place.Height &&
                        ShowsRate(other.Caption, c.Percent))
                        shown = true;
            }
        }
        EXPECT_TRUE(found) << c.Row << ": no page prints position " << c.Tax;
        EXPECT_TRUE(shown) << c.Row << ": the page does not print the rate of " << c.Percent << " %";
    }
}

} // namespace

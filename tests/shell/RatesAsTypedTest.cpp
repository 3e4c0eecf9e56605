// A rate prints as it was typed, with up to two decimals and no zeros added ("0,5", "19"), on
// the overprint and on the report page alike, on every form that has an entered rate.

#include "core/Kinds.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/ift/IftPrintouts.h"
#include "overprint/pcc/PccPrintouts.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"
#include "shell/EditionRows.h"

#include <gtest/gtest.h>

namespace {

// What the overprint makes of value v at position k: the format of the amount item that
// prints k; empty when none does.
template <class R> QString Overprinted(const Printout<R>& printout, int k, Currency v) {
    for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page)
        for (const PrintItem<R>& item : printout.Items(page))
            if (item.Op == PrintOp::Amounts && item.K <= k && k <= item.Last &&
                (!item.Takes || item.Takes(k)))
                return item.Format(v);
    return {};
}

// What the report pages show in the box of position k, its blanks set aside.
QString Paged(PageMaker pages, int k) {
    if (!pages)
        return QStringLiteral("no pages");
    for (const auto& page : pages()) {
        page->ReportBeforePrint();
        if (const auto* box = page->Report.Find<TQRTextBox>(QStringLiteral("F%1").arg(k)))
            return QString(box->Text).remove(QLatin1Char(' '));
    }
    return QStringLiteral("no box");
}

struct RateCase {
    const char* Form;
    std::uint8_t Kind;
    int Pole;
    Currency Rate;
    const char* Printed; // on the overprint; the page adds the form's " % " where it has one
    const char* Unit = "";
};

// Every edition of each form with an entered rate: its current record holds the rate alone.
TEST(RatesAsTypedTest, EveryRatePrintsAsTypedOnPaperAndPage) {
    page_testing::DefaultPrintSettings settings;
    CurrentRecords records;
    using namespace currency_literals;
    const RateCase cases[] = {
        {"IFT-1", ::Kind::Ift1, 39, 0.5_zl, "0,5"},       {"IFT-1", ::Kind::Ift1, 71, 20_zl, "20"},
        {"PIT-8A", ::Kind::Pit8A, 49, 0.5_zl, "0,5"},     {"PIT-8A", ::Kind::Pit8A, 28, 19_zl, "19"},
        {"PIT-8A", ::Kind::Pit8A, 31, 12.75_zl, "12,75"}, {"CIT-2", ::Kind::Cit2, 36, 19_zl, "19", "%"},
        {"CIT-2", ::Kind::Cit2, 36, 0.5_zl, "0,5", "%"},  {"PCC-1", ::Kind::Pcc1, 43, 0.5_zl, "0,5", "%"},
        {"PCC-1", ::Kind::Pcc1, 46, 2_zl, "2", "%"},
    };
    for (const RateCase& c : cases) {
        const QString printed = QString::fromLatin1(c.Printed);
        int editions = 0;
        declaration_forms::RowsOfKind(c.Kind, [&](const auto& row) {
            if constexpr (requires {
                              (**row.Current).Slot(c.Pole) = c.Rate;
                              (**row.Current).Clear();
                          }) {
                SCOPED_TRACE(row.Title().toStdString());
                ++editions;
                (*row.Current)->Clear();
                (*row.Current)->Slot(c.Pole) = c.Rate;
                EXPECT_EQ(Overprinted(row.Overprint, c.Pole, c.Rate), printed) << c.Pole;
                EXPECT_EQ(Paged(row.ReportPages, c.Pole), printed + QLatin1String(c.Unit)) << c.Pole;
            }
        });
        EXPECT_GT(editions, 0) << c.Form;
    }
}

} // namespace

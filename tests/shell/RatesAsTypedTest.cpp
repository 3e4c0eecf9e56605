// A rate prints as it was typed, with up to two decimals and no zeros added ("0,5", "19"), on
// the overprint and on the report page alike, on every form that has an entered rate.

#include "core/Kinds.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/ift/IftPrintouts.h"
#include "overprint/pcc/PccPrintouts.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"
#include "shell/DeclarationForms.h"

#include <functional>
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

// What the report pages of the form of kind `kind` show in the box of position k, its blanks
// set aside.
QString Paged(std::uint8_t kind, int k) {
    const FormEdition* edition = FindEdition(kind, &FormEdition::Preview, QString(), 2006);
    if (!edition || !edition->ReportPagesOf)
        return QStringLiteral("no pages");
    for (const auto& page : edition->ReportPagesOf()) {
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
    std::function<void(int, Currency)> Set;
    std::function<QString(int, Currency)> Overprint;
    const char* Unit = "";
};

template <class R> std::function<void(int, Currency)> SlotOf(R* const& current) {
    return [&current](int k, Currency v) {
        current->Clear();
        current->Slot(k) = v;
    };
}
template <class R> std::function<QString(int, Currency)> FormatsOf(const Printout<R>& printout) {
    return [&printout](int k, Currency v) { return Overprinted(printout, k, v); };
}

TEST(RatesAsTypedTest, EveryRatePrintsAsTypedOnPaperAndPage) {
    page_testing::DefaultPrintSettings settings;
    CurrentRecords records;
    using namespace currency_literals;
    const RateCase cases[] = {
        {"IFT-1", ::Kind::Ift1, 39, 0.5_zl, "0,5", SlotOf(CurrentIft1), FormatsOf(Ift1Printout)},
        {"IFT-1", ::Kind::Ift1, 71, 20_zl, "20", SlotOf(CurrentIft1), FormatsOf(Ift1Printout)},
        {"PIT-8A", ::Kind::Pit8A, 49, 0.5_zl, "0,5", SlotOf(CurrentPit8A), FormatsOf(Pit8APrintout)},
        {"PIT-8A", ::Kind::Pit8A, 28, 19_zl, "19", SlotOf(CurrentPit8A), FormatsOf(Pit8APrintout)},
        {"PIT-8A", ::Kind::Pit8A, 31, 12.75_zl, "12,75", SlotOf(CurrentPit8A), FormatsOf(Pit8APrintout)},
        {"CIT-2", ::Kind::Cit2, 36, 19_zl, "19", SlotOf(CurrentCit2), FormatsOf(Cit2Printout), "%"},
        {"CIT-2", ::Kind::Cit2, 36, 0.5_zl, "0,5", SlotOf(CurrentCit2), FormatsOf(Cit2Printout), "%"},
        {"PCC-1", ::Kind::Pcc1, 43, 0.5_zl, "0,5", SlotOf(CurrentPcc1), FormatsOf(Pcc1Printout), "%"},
        {"PCC-1", ::Kind::Pcc1, 46, 2_zl, "2", SlotOf(CurrentPcc1), FormatsOf(Pcc1Printout), "%"},
    };
    for (const RateCase& c : cases) {
        c.Set(c.Pole, c.Rate);
        const QString printed = QString::fromLatin1(c.Printed);
        EXPECT_EQ(c.Overprint(c.Pole, c.Rate), printed) << c.Form << " " << c.Pole;
        EXPECT_EQ(Paged(c.Kind, c.Pole), printed + QLatin1String(c.Unit)) << c.Form << " " << c.Pole;
    }
}

} // namespace

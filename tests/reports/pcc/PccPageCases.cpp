// The PCC pages in the table of every report page, each edition's from its row.

#include "../PageTesting.h"
#include "shell/EditionsPccCitIft.h"

namespace {

// PCC-1 writes its rates in whole per cent, so what a rate box of any of its pages must print
// is that: the case's record is the row's current record.
template <class R> void ExpectRatesAsWritten(PageCase& c, R* const* current) {
    c.FillDistinct = [fill = std::move(c.FillDistinct), current](TReportPage& page) {
        std::vector<ExpectedText> expected = fill(page);
        for (ExpectedText& e : expected)
            if (const PageComponent* d = page.Description().Find(e.Component);
                d && d->From == Source::Percent) {
                const auto pole = static_cast<unsigned>(d->Pole);
                // The format of the rates is the pages' own, one for every edition.
                e.Text =
                    TPCC1_2_4Prev::FormatPercent((*current)->GetValue(pole), (*current)->PrintCheck(pole));
            }
        return expected;
    };
}

} // namespace

std::vector<PageCase> PccPageCases() {
    std::vector<PageCase> cases;
    declaration_forms::PccCitIftRows([&cases](const auto& row) {
        if (row.Kind != Kind::Pcc1 && row.Kind != Kind::Pcc2)
            return;
        const std::size_t first = cases.size();
        AddRowCases(cases, [&row](const auto& visit) { visit(row); });
        if (row.Kind == Kind::Pcc1)
            for (std::size_t n = first; n < cases.size(); ++n)
                ExpectRatesAsWritten(cases[n], row.Current);
    });
    return cases;
}

// The PCC pages in the table of every report page.

#include "../PageTesting.h"
#include "shell/EditionsPccCitIft.h"

namespace {

// Page 2 of PCC-1 writes its rates in whole per cent, so what its rate boxes must print is
// that.
PageCase Pcc1Page2Case() {
    PageCase c = CaseOf<TPCC1_2_4Prev>("PCC-1 page 2");
    c.FillDistinct = [](TReportPage& page) {
        auto& typed = static_cast<TPCC1_2_4Prev&>(page);
        std::vector<ExpectedText> expected =
            page_testing::FillDistinct(*typed.CurrentRecord(), page.Description());
        for (ExpectedText& e : expected)
            if (const PageComponent* d = page.Description().Find(e.Component);
                d && d->From == Source::Percent)
                e.Text = TPCC1_2_4Prev::FormatPercent(
                    typed.CurrentRecord()->GetValue(static_cast<unsigned>(d->Pole)),
                    typed.CurrentRecord()->PrintCheck(static_cast<unsigned>(d->Pole)));
        return expected;
    };
    return c;
}

} // namespace

std::vector<PageCase> PccPageCases() {
    std::vector<PageCase> cases;
    const auto rows = [](auto visit) { declaration_forms::PccCitIftRows(visit); };
    AddRowCases(cases, rows, Kind::Pcc1);
    AddRowCases(cases, rows, Kind::Pcc2);
    ReplaceCase(cases, Pcc1Page2Case());
    return cases;
}

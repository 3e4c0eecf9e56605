// The PIT-5 pages of every edition in the table of every report page, found through the
// editions' rows: each page its row's preview makes, so that an edition added by its row alone
// is tested with the others.

#include "../PageTesting.h"
#include "shell/EditionsPit.h"

namespace {

// Page `number` of the row's preview, its record the row's current record.
template <class Row> PageCase RowCase(const Row& row, std::size_t number) {
    const PageMaker preview = row.ReportPages;
    const auto current = row.Current;
    return {
        row.Title().toStdString() + " page " + std::to_string(number),
        [preview, number] { return std::move(preview().at(number - 1)); },
        [current](TReportPage& page) { return page_testing::FillDistinct(**current, page.Description()); },
        [current](TReportPage& page) { page_testing::FillLargest(**current, page.Description()); }};
}

} // namespace

std::vector<PageCase> Pit5PageCases() {
    std::vector<PageCase> cases;
    declaration_forms::PitRows([&](const auto& row) {
        if (row.Kind != Kind::Pit5)
            return;
        const std::size_t pages = row.ReportPages().size();
        for (std::size_t n = 1; n <= pages; ++n)
            cases.push_back(RowCase(row, n));
    });
    return cases;
}

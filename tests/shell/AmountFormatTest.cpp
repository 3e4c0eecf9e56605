// An amount reads the same on paper whichever printout makes it: for every amount that an
// edition's overprint and its report pages both print, the same value comes out with the
// same digits (whole zloty on both, or zloty and grosze on both). The page may spell the
// grosze out ("1 234 zł, 57 gr"); what counts is the number. Every edition of the forms
// table (FormTable.h) is held to it, but for the few positions where the forms' own
// printouts differed by the grosze (listed below, each side as its form prints it).

#include "FormGrid.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"
#include "sheets/AmountFormats.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using form_sides::FormCase;
using form_sides::GridRow;

// The sign and the digits of a printed amount.
QString Number(const QString& printed) {
    static const QRegularExpression other(QStringLiteral("[^0-9-]"));
    QString n = printed;
    return n.remove(other);
}

// The positions where an edition's two printouts differ by the grosze, as the forms' own
// printouts did: one writes the amount with its grosze, the other rounded to whole zloty.
struct GroszeOnOneSide {
    const char* Edition;
    TPoleRun Positions;
    bool OnPaper; // the overprint writes the grosze (else the page)
};
constexpr GroszeOnOneSide Differ[] = {
    {"PIT4_15", {19, 40, 3}, true}, // the counts of taxpayers
    {"PIT5_14", {44, 44}, true},    // the base of the tax
    {"PIT5L_2", {27, 27}, false},   // the base of the tax
};

const GroszeOnOneSide* DifferAt(const std::string& edition, const QString& position) {
    const int k = position.section(QLatin1Char(' '), 0, 0).toInt();
    const auto d = std::ranges::find_if(
        Differ, [&](const GroszeOnOneSide& g) { return edition == g.Edition && g.Positions.Holds(k); });
    return d == std::end(Differ) ? nullptr : &*d;
}

// The digits of an amount with its grosze, rounded to whole zloty (the sample is positive).
QString Rounded(const QString& digits) {
    return QString::number((digits.toLongLong() + 50) / 100);
}

class AmountFormatTest : public ::testing::TestWithParam<std::size_t> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(AmountFormatTest, OverprintAndPagePrintEachAmountAlike) {
    const FormCase& c = form_sides::FormCases()[GetParam()];
    const std::string edition = form_sides::TestName(GetParam());
    std::ostringstream differ;
    for (const GridRow& r : c.Grid()) {
        if (r.Overprinted.isEmpty())
            continue;
        QString overprinted = Number(r.Overprinted), drawn = Number(r.Drawn);
        if (const GroszeOnOneSide* d = DifferAt(edition, r.Position)) {
            QString& withGrosze = d->OnPaper ? overprinted : drawn;
            withGrosze = Rounded(withGrosze);
        }
        if (overprinted != drawn)
            differ << "  position " << r.Position.toStdString() << ": overprint \""
                   << r.Overprinted.toStdString() << "\", page \"" << r.Drawn.toStdString() << "\"\n";
    }
    EXPECT_TRUE(differ.str().empty()) << c.Name << ": amounts printed otherwise on paper and on the page:\n"
                                      << differ.str();
}

INSTANTIATE_TEST_SUITE_P(Editions, AmountFormatTest,
                         ::testing::Range<std::size_t>(0, form_sides::FormCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return form_sides::TestName(param.param);
                         });

} // namespace

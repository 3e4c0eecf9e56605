// An amount reads the same on paper whichever printout makes it: for every amount that an
// edition's overprint and its report pages both print, the same value comes out with the
// same digits (whole zloty on both, or zloty and grosze on both). The page may spell the
// grosze out ("1 234 zł, 57 gr"); what counts is the number. Every edition of the forms
// table (FormTable.h) is held to it, but for what two older forms' overprints write with
// grosze where their pages print the amount rounded to whole zloty.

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

// The positions an edition's overprint writes with grosze and its pages in whole zloty.
struct WithGrosze {
    const char* Edition;
    TPoleRun Positions;
};
constexpr WithGrosze OverprintedWithGrosze[] = {
    {"PIT4_15", {19, 40, 3}}, // the counts of taxpayers
    {"PIT5_14", {44, 44}},    // the base of the tax
};

bool GroszeOnPaperOnly(const std::string& edition, const QString& position) {
    return std::ranges::any_of(OverprintedWithGrosze, [&](const WithGrosze& w) {
        return edition == w.Edition && w.Positions.Holds(position.section(QLatin1Char(' '), 0, 0).toInt());
    });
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
        QString overprinted = Number(r.Overprinted);
        if (GroszeOnPaperOnly(edition, r.Position)) // the sample amount is positive
            overprinted = QString::number((overprinted.toLongLong() + 50) / 100);
        if (overprinted != Number(r.Drawn))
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

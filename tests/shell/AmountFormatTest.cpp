// An amount reads the same on paper whichever printout makes it: for every amount that an
// edition's overprint and its report pages both print, the same value comes out with the
// same digits (whole zloty on both, or zloty and grosze on both). The page may spell the
// grosze out ("1 234 zł, 57 gr"); what counts is the number. Every edition of the forms
// table (FormTable.h) is held to it.

#include "FormGrid.h"
#include "records/CurrentRecords.h"
#include "reports/PageTesting.h"

#include <QRegularExpression>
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

class AmountFormatTest : public ::testing::TestWithParam<std::size_t> {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_P(AmountFormatTest, OverprintAndPagePrintEachAmountAlike) {
    const FormCase& c = form_sides::FormCases()[GetParam()];
    std::ostringstream differ;
    for (const GridRow& r : c.Grid()) {
        if (r.Overprinted.isEmpty())
            continue;
        if (Number(r.Overprinted) != Number(r.Drawn))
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

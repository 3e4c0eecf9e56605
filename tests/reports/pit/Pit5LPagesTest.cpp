// The PIT-5L report pages of editions 3, 2 and 1: page 2 in whole zloty or in grosze as
// each edition prints it, the shares and counts of page 3 as texts, and edition 1's page 2
// over edition 1's record.

#include "reports/pit/Pit5LPages.h"

#include "../PageTesting.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "sheets/pit/FPit5L_1Captions.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace currency_literals;

namespace {

class Pit5LPagesTest : public ::testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

QString Shown(const TReportPage& page, const QString& name) {
    QString text;
    if (const auto* amount = page.Report.Find<TQRCurrBox>(name))
        text = amount->ValueText();
    else if (const auto* box = page.Report.Find<TQRTextBox>(name))
        text = box->Text;
    else
        ADD_FAILURE() << "no component " << name.toStdString();
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

// Page 2 of each edition with 1234,56 zł in one position at a time: edition 3 keeps the
// base, the advances and parts G.4 and G.5 in whole zloty, editions 2 and 1 print every
// amount with its grosze; amounts the record does not print stay blank while
// zero.
TEST_F(Pit5LPagesTest, PageTwoInTheFormatOfEachEdition) {
    struct Edition {
        std::function<std::unique_ptr<TReportPage>()> Page;
        std::function<Currency&(int)> Slot;
        bool (*Whole)(int);
    };
    const auto none = [](int) { return false; };
    const Edition editions[] = {
        {[] { return std::make_unique<Pit5LEditionPages<&CurrentPit5L_3, Pit5L_3Sheet>::Page<2>>(); },
         [](int k) -> Currency& { return CurrentPit5L_3->Slot(k); },
         [](int k) { return k == 27 || (k >= 31 && k <= 33) || k >= 36; }},
        {[] { return std::make_unique<Pit5LEditionPages<&CurrentPit5L_2, Pit5L_2Sheet>::Page<2>>(); },
         [](int k) -> Currency& { return CurrentPit5L_2->Slot(k); }, [](int) { return false; }},
        {[] { return std::make_unique<Pit5LEditionPages<&CurrentPit5L, Pit5L_1Sheet>::Page<2>>(); },
         [](int k) -> Currency& { return CurrentPit5L->Slot(k); }, none},
    };
    for (const Edition& e : editions) {
        for (int k : {25, 26, 27, 28, 30, 31, 32, 33, 36, 39, 40, 41, 42}) {
            const bool whole = e.Whole(k);
            e.Slot(k) = 1234.56_zl;
            const auto page = e.Page();
            page->ReportBeforePrint();
            EXPECT_EQ(Shown(*page, QStringLiteral("F%1").arg(k)), whole ? "1 235" : "1 234,56")
                << page->Description().Footer->Version.toStdString() << " position " << k;
            e.Slot(k) = Currency();
        }
        const auto empty = e.Page();
        empty->ReportBeforePrint();
        EXPECT_EQ(Shown(*empty, QStringLiteral("F26")), QString());
        EXPECT_EQ(Shown(*empty, QStringLiteral("F37")), QString()); // printed only with 36
        EXPECT_EQ(Shown(*empty, QStringLiteral("F41")), e.Whole(41) ? "0" : "0,00");
    }
}

TEST_F(Pit5LPagesTest, SharesAndCountsOfPageThree) {
    TPit5L_3& r = *CurrentPit5L_3;
    Pit5LEditionPages<&CurrentPit5L_3, Pit5L_3Sheet>::Page<3> page;
    page.ReportBeforePrint();
    EXPECT_EQ(Shown(page, QStringLiteral("F47")), QString());
    EXPECT_EQ(Shown(page, QStringLiteral("F79")), QString());
    r.Slot(47) = 25_zl;
    r.P79 = 2;
    r.P45 = QStringLiteral("hurtownia łan");
    page.ReportBeforePrint();
    EXPECT_EQ(Shown(page, QStringLiteral("F47")), QStringLiteral("25,00 % "));
    EXPECT_EQ(Shown(page, QStringLiteral("F79")), QStringLiteral("2"));
    EXPECT_EQ(Shown(page, QStringLiteral("F45")), QStringLiteral("HURTOWNIA ŁAN"));
    // The row is in use: its income and costs show, if only as zero.
    EXPECT_EQ(Shown(page, QStringLiteral("F48")), QStringLiteral("0,00"));
    EXPECT_EQ(Shown(page, QStringLiteral("F57")), QString());
    // Edition 1's page 3 reads its own record.
    CurrentPit5L->P81 = 1;
    Pit5LEditionPages<&CurrentPit5L, Pit5L_1Sheet>::Page<3> older;
    older.ReportBeforePrint();
    EXPECT_EQ(Shown(older, QStringLiteral("F81")), QStringLiteral("1"));
    EXPECT_EQ(Shown(older, QStringLiteral("F79")), QString());
}

// Edition 1's page 2 is its table's page 2 of CurrentPit5L, over the edition 1 record.
TEST_F(Pit5LPagesTest, EditionOnesPageTwoReadsItsOwnRecord) {
    using PageTwo = Pit5LEditionPages<&CurrentPit5L, Pit5L_1Sheet>::Page<2>;
    CurrentPit5L->Slot(25) = 7_zl;
    const ReportPages first = Pit5LPreview<&CurrentPit5L, Pit5L_1Sheet>();
    EXPECT_NE(dynamic_cast<PageTwo*>(first[1].get()), nullptr);
    first[1]->ReportBeforePrint();
    EXPECT_EQ(Shown(*first[1], QStringLiteral("F25")), QStringLiteral("7,00"));
}

// Each edition's page 1 is drawn on its own sheet: edition 2 moved the month and the year
// 2 mm right, and edition 1's cells stand where edition 1's form has them.
TEST(Pit5LSheetsTest, MonthCellsStandOnTheirEditionsPoint) {
    struct Case {
        const char* Edition;
        const PageDescription& Page;
        float PointX;
    };
    const Case cases[] = {{"3", SheetPage<&Pit5LPageOf, Pit5L_3Sheet, 1>(), Pit5L_3Wsp[3].Point.X},
                          {"2", SheetPage<&Pit5LPageOf, Pit5L_2Sheet, 1>(), Pit5L_2Wsp[3].Point.X},
                          {"1", SheetPage<&Pit5LPageOf, Pit5L_1Sheet, 1>(), Pit5LWsp[3].Point.X}};
    const auto monthLeft = [](const PageDescription& page) {
        const auto c = std::ranges::find_if(
            page.Components, [](const PageComponent& p) { return p.Name == QStringLiteral("FMies"); });
        return c == page.Components.end() ? -1.0 : c->Place.Left + page.Margins.Left;
    };
    const double lead = cases[0].PointX - monthLeft(cases[0].Page);
    for (const Case& c : cases)
        EXPECT_NEAR(c.PointX - monthLeft(c.Page), lead, 0.01) << "edition " << c.Edition;
}

} // namespace

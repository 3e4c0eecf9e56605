// The CIT-2 report pages: the rate as a percent text, which amounts show a zero, the
// amounts in grosze or whole zloty as the form has them, the counts of attachments and the
// header texts in capitals.

#include "reports/cit/Cit2Pages.h"

#include "../../../tools/reportshots/Cit2Sample.h"
#include "CitIftShown.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentRecords.h"

#include <gtest/gtest.h>

namespace {

using cit_ift::Shown;

// The pages are bound to the CurrentCit2 pointer itself through their template argument, so a test
// changes what they show by changing the record it points to. records_ is declared first and is
// therefore constructed before the pages and destroyed after them.
class Cit2PagesTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentCit2->Clear(); }
    CurrentRecords records_;
    Cit2EditionPages<&CurrentCit2, Cit2_16Sheet>::Page<1> page1_;
    Cit2EditionPages<&CurrentCit2, Cit2_16Sheet>::Page<2> page2_;

    // Call this after the record holds its test values and before reading any component, since
    // both pages take their data from it here.
    void Fill() {
        page1_.ReportBeforePrint();
        page2_.ReportBeforePrint();
    }
};

TEST_F(Cit2PagesTest, AnEmptyDeclarationShowsOnlyTheAlwaysPrintedZeros) {
    // Position 36 is zeroed explicitly, so the bare " %" expected below does not depend on what
    // Clear leaves there.
    CurrentCit2->Slot(36) = Currency();
    Fill();
    struct Box {
        const TReportPage& Page;
        const char* Name;
        const char* Text;
    };
    // Zeros come in three forms: blank (F33), whole zloty (F34 as "0") and grosze (F35 as "0,00").
    // Shown does not trim, so the blank before the percent sign counts.
    for (const Box& b : {Box{page1_, "F19", ""},
                         {page1_, "F23", ""},
                         {page1_, "F30", ""},
                         {page2_, "F33", ""},
                         {page2_, "F34", "0"},
                         {page2_, "F35", "0,00"},
                         {page2_, "F36", " %"},
                         {page2_, "F37", "0,00"},
                         {page2_, "F38", ""},
                         {page2_, "F39", "0"},
                         {page2_, "F42", "0"},
                         {page2_, "F43", ""},
                         {page2_, "F44", "0"},
                         {page2_, "F46", ""},
                         {page2_, "F48", ""},
                         {page2_, "F49", ""},
                         {page2_, "F52", ""}})
        EXPECT_EQ(Shown(b.Page, QString::fromLatin1(b.Name)), QString::fromUtf8(b.Text)) << b.Name;
}

TEST_F(Cit2PagesTest, AFilledDeclarationShowsItsValuesAsTheFormHasThem) {
    TCit2& r = *CurrentCit2;
    FillCit2Sample(r);
    // Set after the sample is filled in, so that the sample cannot overwrite it; the page must
    // keep these dashes.
    r.P1 = QStringLiteral("676-000-21-84");
    Fill();
    struct Box {
        const TReportPage& Page;
        const char* Name;
        QString Text;
    };
    // F34 is expected from the record's own value, not a literal. FormatWholeAmount's no-break
    // spaces become plain ones because Shown does the same to the page's text.
    for (const Box& b : {
             Box{page1_, "FNIP", QStringLiteral("676-000-21-84")},
             {page1_, "FUrzad", QStringLiteral("PIERWSZY MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE")},
             {page1_, "FNazwa", QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE „WISŁA” SP. Z O.O.")},
             {page1_, "FWojew", QStringLiteral("MAŁOPOLSKIE")},
             {page1_, "F19", QStringLiteral("1 845 120,50")},
             {page1_, "F28", QStringLiteral("1 150,50")},
             {page2_, "F36", QStringLiteral("19 % ")},
             {page2_, "F34", FormatWholeAmount(r.GetValue(34)).replace(QChar(0x00A0), QLatin1Char(' '))},
             {page2_, "F40", QStringLiteral("45 000")},
             {page2_, "F48", QStringLiteral("12,34")},
             {page2_, "F49", QStringLiteral("1")},
             {page2_, "F50", QString()},
             {page2_, "F51", QStringLiteral("12")},
             {page2_, "F54", QStringLiteral("MICHAŁ ŻÓŁKIEWSKI")},
         })
        EXPECT_EQ(Shown(b.Page, QString::fromLatin1(b.Name)), b.Text) << b.Name;
    EXPECT_TRUE(page1_.Report.Find<TQRCheckBox>(QStringLiteral("F7_1"))->Checked);
    EXPECT_FALSE(page1_.Report.Find<TQRCheckBox>(QStringLiteral("F7_2"))->Checked);
    // Shown has no branch for squares or dates, so these components are found by type and their
    // state compared directly.
    EXPECT_EQ(page2_.Report.Find<TQRDate>(QStringLiteral("FDataDekl"))->Date, QDate(2006, 4, 20));
}

} // namespace

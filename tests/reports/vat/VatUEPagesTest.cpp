// The report pages of VAT-UE and its sheets: the rows' amounts with their grosze and none
// for a zero, the counts of sheets and the sheet's number in their two cells, the texts in
// capitals, and the VAT-UE/B sheet read from its own current record with its own texts.

#include "reports/vat/VatUEPages.h"

#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"

#include <gtest/gtest.h>

namespace {

// The test framework builds a new fixture for each test, so records_ is created before a test body
// runs and destroyed after it. The bodies reach the records through the CurrentVat pointers.
class VatUEPagesTest : public ::testing::Test {
protected:
    CurrentRecords records_;
};

// What a filled data component shows, blanks of every kind as plain blanks.
QString Shown(const TReportPage& page, const char* name) {
    const QString n = QString::fromLatin1(name);
    QString text;
    if (const auto* amount = page.Report.Find<TQRCurrBox>(n))
        text = amount->ValueText();
    else if (const auto* box = page.Report.Find<TQRTextBox>(n))
        text = box->Text;
    else if (const auto* memo = page.Report.Find<TQRMemo>(n))
        text = memo->Lines;
    else if (const auto* month = page.Report.Find<TQRMonth>(n))
        text = month->Text();
    else if (const auto* cells = page.Report.Find<TQRPlotek>(n))
        text = cells->Text;
    else
        ADD_FAILURE() << "no component " << name;
    // No-break spaces become ordinary ones, so expected texts such as "1 234" can be typed with a
    // plain blank.
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

TEST_F(VatUEPagesTest, TheVatUEPagesShowTheRecord) {
    TVatUE& r = *CurrentVatUE;
    r.Mies = 3;
    r.P8 = {QStringLiteral("zakład łąkowy"), QStringLiteral("sp. z o.o.")};
    r.Wiersze[0] = {QStringLiteral("de"), QStringLiteral("ab12"), true};
    r.SetValue(27, Currency::FromZloty(1234));
    r.Wiersze[1] = {QStringLiteral("fr"), QStringLiteral("x"), false}; // used, its amount 0
    r.Wiersze[12].Kod = QStringLiteral("at");
    // Each row takes four positions: the first has its code in 25, number in 26, amount in 27 and
    // square in 28. Row index 12 therefore has its code in 25 + 48 = 73 and its amount in 27 + 48
    // = 75, both looked up on page 2.
    r.SetValue(27 + 4 * 12, Currency::FromZloty(5));
    r.P19 = 1;
    r.P20 = 0;
    VatUEEditionPages<&CurrentVatUE, VatUE_1Sheet>::Page<1> page1;
    page1.ReportBeforePrint();
    for (const auto& [box, text] :
         {std::pair{"FKwart", "3"}, std::pair{"FNazwa", "ZAKŁAD ŁĄKOWY\nSP. Z O.O."}, std::pair{"F25", "DE"},
          std::pair{"F26", "AB12"}, std::pair{"F27", "1 234"}, std::pair{"F29", "FR"}, std::pair{"F31", ""}})
        EXPECT_EQ(Shown(page1, box), QString::fromUtf8(text)) << box;
    EXPECT_TRUE(page1.Report.Find<TQRCheckBox>(QStringLiteral("F28"))->Checked);
    VatUEEditionPages<&CurrentVatUE, VatUE_1Sheet>::Page<2> page2;
    page2.ReportBeforePrint();
    // A count fills two cells: 1 is padded to "01", while 0 gives two blanks, neither "00" nor an
    // empty text.
    for (const auto& [box, text] :
         {std::pair{"F73", "AT"}, std::pair{"F75", "5"}, std::pair{"F19", "01"}, std::pair{"F20", "  "}})
        EXPECT_EQ(Shown(page2, box), QString::fromUtf8(text)) << box;
}

// The same sheet pages over either current record; VAT-UE/B with its own texts.
TEST_F(VatUEPagesTest, TheSheetPagesReadTheirOwnRecordAndTexts) {
    // The two sheets get different numbers, so a page reading the other sheet's record would show
    // the wrong one.
    CurrentVatUEA->P6 = 1;
    CurrentVatUEB->P6 = 12;
    CurrentVatUEB->Wiersze[52].Numer = QStringLiteral("last");
    VatUESheetPages<Kind::VatUEA, &CurrentVatUEA, VatUEA_1Sheet>::Page<1> a;
    VatUESheetPages<Kind::VatUEB, &CurrentVatUEB, VatUEB_1Sheet>::Page<1> b;
    VatUESheetPages<Kind::VatUEB, &CurrentVatUEB, VatUEB_1Sheet>::Page<2> b2;
    for (TReportPage* p : std::initializer_list<TReportPage*>{&a, &b, &b2})
        p->ReportBeforePrint();
    EXPECT_EQ(Shown(a, "FNrZal"), QStringLiteral("01"));
    EXPECT_EQ(Shown(b, "FNrZal"), QStringLiteral("12"));
    EXPECT_EQ(Shown(b2, "F218"), QStringLiteral("LAST"));
    // Reads the fixed caption from the page's description, not a filled value; a missing component
    // gives an empty text, which fails the comparisons below.
    const auto caption = [](const TReportPage& page, const char* name) {
        const PageComponent* c = page.Description().Find(QString::fromLatin1(name));
        return c ? c->Caption : QString();
    };
    for (const auto& [name, textA, textB] :
         {std::tuple{"l22", "VAT-UE/A", "VAT-UE/B"},
          std::tuple{"l24", "DOSTAWACH TOWARÓW", "NABYCIACH TOWARÓW"},
          std::tuple{"l28", "B. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW",
                     "B. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW"},
          std::tuple{"b9", "Kwota dostaw w zł", "Kwota transakcji w zł"}}) {
        EXPECT_EQ(caption(a, name), QString::fromUtf8(textA)) << name;
        EXPECT_EQ(caption(b, name), QString::fromUtf8(textB)) << name;
    }
    EXPECT_TRUE(caption(a, "b4").contains(QStringLiteral("nabywców")));
    EXPECT_TRUE(caption(b, "b4").contains(QStringLiteral("dostawców")));
    EXPECT_EQ(a.Description().Footer->Formularz, TFormularz::fmVatUEA);
    EXPECT_EQ(b.Description().Footer->Formularz, TFormularz::fmVatUEB);
    // The extra parentheses keep the commas between the template arguments from splitting the
    // macro's arguments. The preview of the B sheet must hold two pages.
    EXPECT_EQ((VatUESheetPreview<Kind::VatUEB, &CurrentVatUEB, VatUEB_1Sheet>().size()), 2u);
}

} // namespace

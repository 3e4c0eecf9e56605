// The fill rules of the PCC report pages over their current records: the rates of part
// F.1 as entered (nothing in a row not printed), the rows' amounts as the record's
// print check asks, the name of the other transaction as entered while every other text
// is in capitals, the count of attachments, and the three amounts of PCC-2 always shown.

#include "reports/pcc/PccPages.h"

#include "../PageTesting.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentRecords.h"

#include <gtest/gtest.h>

namespace {

class PccPagesTest : public ::testing::Test {
protected:
    page_testing::DefaultPrintSettings settings_;
    CurrentRecords records_;
};

TEST_F(PccPagesTest, RatesAsEnteredAndNoLonePercentSign) {
    struct Case {
        std::int64_t Raw;
        bool Printed; // the row is printed
        const char* Text;
    };
    for (const Case& c :
         {Case{0, false, ""}, Case{0, true, "0 % "}, Case{20000, true, "2 % "}, Case{25000, true, "2,5 % "},
          Case{5000, true, "0,5 % "}, Case{1000, true, "0,1 % "}, Case{1000000, true, "100 % "}})
        EXPECT_EQ(TPCC1_2_4Prev::FormatPercent(Currency::FromRaw(c.Raw), c.Printed),
                  QString::fromUtf8(c.Text))
            << c.Raw;
}

TEST_F(PccPagesTest, Page2RowsAsTheRecordAsks) {
    TPcc1& r = *CurrentPcc1;
    r.SetValue(42, Currency::FromZloty(10000));
    r.SetValue(43, Currency::FromZloty(2));
    r.P60Opis = QStringList{QStringLiteral("Umowa dożywocia")};
    r.P40 = QStringList{QStringLiteral("sprzedaż samochodu")};
    TPCC1_2_4Prev page;
    page.ReportBeforePrint();
    const TQuickRep& rep = page.Report;
    struct Box {
        const char* Name;
        QString Text;
    };
    // Row 1 given, row 2 empty, row 7 empty; the total.
    for (const Box& b : {Box{"F43", "2 % "}, Box{"F46", ""}, Box{"F61", ""}})
        EXPECT_EQ(rep.Find<TQRTextBox>(QString::fromLatin1(b.Name))->Text, b.Text) << b.Name;
    for (const Box& b : {Box{"F42", "10\u00A0000"}, Box{"F45", ""}, Box{"F60", ""}})
        EXPECT_EQ(rep.Find<TQRIntBox>(QString::fromLatin1(b.Name))->ValueText(), b.Text) << b.Name;
    for (const Box& b : {Box{"F44", "200,00"}, Box{"F47", ""}, Box{"F62", ""}, Box{"F63", "200,00"}})
        EXPECT_EQ(rep.Find<TQRCurrBox>(QString::fromLatin1(b.Name))->ValueText(), b.Text) << b.Name;
    EXPECT_EQ(rep.Find<TQRMemo>(QStringLiteral("F60a"))->Lines, QStringLiteral("Umowa dożywocia"));
    EXPECT_EQ(rep.Find<TQRMemo>(QStringLiteral("F40"))->Lines, QStringLiteral("SPRZEDAŻ SAMOCHODU"));
    // The name of the other transaction keeps its design font; the lists take the print font.
    PrintFontName = QStringLiteral("Courier");
    page.ReportBeforePrint();
    EXPECT_NE(rep.Find<TQRMemo>(QStringLiteral("F60a"))->Font.Name, QStringLiteral("Courier"));
    EXPECT_EQ(rep.Find<TQRMemo>(QStringLiteral("F40"))->Font.Name, QStringLiteral("Courier"));

    r.SetValue(61, Currency::FromZloty(5)); // a rate in row 7 alone
    page.ReportBeforePrint();
    EXPECT_EQ(rep.Find<TQRTextBox>(QStringLiteral("F61"))->Text, QStringLiteral("5 % "));
    EXPECT_EQ(rep.Find<TQRIntBox>(QStringLiteral("F60"))->ValueText(), QStringLiteral("0"));
}

TEST_F(PccPagesTest, Page3CountAndCompanyContract) {
    TPcc1& r = *CurrentPcc1;
    TPCC1_3_4Prev page;
    const TQuickRep& rep = page.Report;
    struct Case {
        int Count;
        const char* Text;
    };
    for (const Case& c : {Case{0, ""}, Case{3, "03"}}) {
        r.P84 = c.Count;
        page.ReportBeforePrint();
        EXPECT_EQ(rep.Find<TQRMonth>(QStringLiteral("F84"))->Text().trimmed(), QString::fromLatin1(c.Text))
            << c.Count;
    }
    // 74 always; 72 and 73 while part F.2 is used; 65 to 71 only when not 0.
    for (const char* name : {"F66", "F71", "F72", "F73"})
        EXPECT_EQ(rep.Find<TQRCurrBox>(QString::fromLatin1(name))->ValueText(), QString()) << name;
    EXPECT_EQ(rep.Find<TQRCurrBox>(QStringLiteral("F74"))->ValueText(), QStringLiteral("0,00"));
    r.SetPodstawaOpodatkowania(2, true);
    page.ReportBeforePrint();
    for (const char* name : {"F72", "F73"})
        EXPECT_EQ(rep.Find<TQRCurrBox>(QString::fromLatin1(name))->ValueText(), QStringLiteral("0,00"))
            << name;
    EXPECT_EQ(rep.Find<TQRIntBox>(QStringLiteral("F65"))->ValueText(), QString());
}

TEST_F(PccPagesTest, Pcc1Page1TextsAndPcc2Amounts) {
    TPcc1& r = *CurrentPcc1;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P8 = QStringList{QStringLiteral("Zakład Łączności"), QStringLiteral("sp. z o.o.")};
    r.P6 = QStringLiteral("Urząd Skarbowy w Łodzi");
    r.P7_1 = true;
    Pcc1_3Pages::Plain<1> first;
    first.ReportBeforePrint();
    EXPECT_EQ(first.Report.Find<TQRNIP>(QStringLiteral("FNIP"))->NIP, QStringLiteral("526-000-12-46"));
    EXPECT_EQ(first.Report.Find<TQRMemo>(QStringLiteral("FNazwa"))->Lines,
              QStringLiteral("ZAKŁAD ŁĄCZNOŚCI\nSP. Z O.O."));
    EXPECT_EQ(first.Report.Find<TQRTextBox>(QStringLiteral("FUrzad"))->Text,
              QStringLiteral("URZĄD SKARBOWY W ŁODZI"));
    EXPECT_TRUE(first.Report.Find<TQRCheckBox>(QStringLiteral("F7_1"))->Checked);

    Pcc2EditionPages<&CurrentPCC2, Pcc2_1Sheet>::Page<1> second;
    second.ReportBeforePrint();
    for (const char* name : {"F29", "F30", "F31"})
        EXPECT_EQ(second.Report.Find<TQRCurrBox>(QString::fromLatin1(name))->ValueText(),
                  QStringLiteral("0,00"))
            << name;
    EXPECT_FALSE(second.Report.Find<TQRDate>(QStringLiteral("F4"))->Date.isValid());
    EXPECT_EQ(Pcc1_3Pages::Preview().size(), 4u);
    EXPECT_EQ((Pcc2Preview<&CurrentPCC2, Pcc2_1Sheet>().size()), 1u);
}

} // namespace

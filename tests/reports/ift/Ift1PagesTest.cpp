// The IFT-1 report pages: a row of part D shows whole (zeros included) or not at all, its
// incomes and tax in whole zloty with " zł", its rate as typed; the NIP as stored,
// the texts and the payer's name lines in capitals.

#include "reports/ift/Ift1Pages.h"

#include "../../../tools/reportshots/Ift1Sample.h"
#include "../cit/CitIftShown.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentRecords.h"

#include <gtest/gtest.h>

namespace {

using cit_ift::Shown;

class Ift1PagesTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentIft1->Clear(); }
    CurrentRecords records_;
    Ift1EditionPages<&CurrentIft1, Ift1_5Sheet>::Page<1> page1_;
    Ift1EditionPages<&CurrentIft1, Ift1_5Sheet>::Page<2> page2_;
};

// A used row shows all four boxes, a zero income as "0 zł"; an unused row nothing at all,
// not even a unit.
TEST_F(Ift1PagesTest, AUsedRowShowsAllFourBoxesAndAnUnusedRowNothing) {
    TIft1& r = *CurrentIft1;
    r.SetValue(38, Currency::FromZloty(1000)); // row 2: taxable income and rate
    r.SetValue(39, Currency::FromZloty(20));
    r.SetValue(71, Currency::FromRaw(5000)); // row 10: a rate alone uses the row
    page2_.ReportBeforePrint();
    const char* const shown[][2] = {
        {"F37", "0 zł"}, {"F38", "1 000 zł"}, {"F39", "20"},  {"F40", "200 zł"},
        {"F69", "0 zł"}, {"F70", "0 zł"},     {"F71", "0,5"}, {"F72", "0 zł"},
        {"F33", ""},     {"F34", ""},         {"F35", ""},    {"F36", ""},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(Shown(page2_, QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
}

TEST_F(Ift1PagesTest, Page1ShowsThePayerAndTheRecipient) {
    TIft1& r = *CurrentIft1;
    FillIft1Sample(r);
    r.P1 = QStringLiteral("676-00-021-84"); // shown as stored
    page1_.ReportBeforePrint();
    const std::pair<const char*, QString> shown[] = {
        {"FNIP", QStringLiteral("676-00-021-84")},
        {"F2", QStringLiteral("IFT/12/2006")},
        {"FUrzad", QStringLiteral("PIERWSZY MAŁOPOLSKI URZĄD SKARBOWY W KRAKOWIE")},
        {"FNazwa", QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE „WISŁA”\nSP. Z O.O.")},
        {"FPoczta", QStringLiteral("KRAKÓW")},
        {"F19", QStringLiteral("MÜLLER")},
        {"F30", QStringLiteral("GOETHESTRAßE")},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(Shown(page1_, QString::fromLatin1(name)), text) << name;
    EXPECT_TRUE(page1_.Report.Find<TQRCheckBox>(QStringLiteral("F7_1"))->Checked);
    EXPECT_EQ(page1_.Report.Find<TQRDate>(QStringLiteral("F23"))->Date, QDate(1961, 5, 14));
}

} // namespace

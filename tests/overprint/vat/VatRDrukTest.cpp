// VAT-R, VAT-R/UE and VAT-Z on the recording canvas at 254 dpi, where a millimetre is ten
// pixels: the job of each page with its title and its own margins, and the periods, which
// print their month (or quarter) and year by their own rules.

#include "../RecordingCanvas.h"
#include "core/Margins.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"

#include <gtest/gtest.h>

namespace {

class VatRDrukTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
    }
    void TearDown() override {
        records_.reset();
        CanvasFixture::TearDown();
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

// Each page is one job titled by its form and page, shifted by the margins of its own
// symbol and page only.
TEST_F(VatRDrukTest, EachPageIsOneJobWithTheMarginsOfItsSymbolAndPage) {
    SetMargin(QStringLiteral("VR"), 2, 3, -2);
    SetMargin(QStringLiteral("VRUE"), 1, -1, 4);
    SetMargin(QStringLiteral("VAT-Z"), 1, 2, 1);
    CurrentVatR->P10 = QStringLiteral("Nazwa");
    CurrentVatR->P39 = QStringLiteral("Anna");
    CurrentVatRUE->P3 = QStringLiteral("Nazwa");
    CurrentVatZ_4->P6 = QStringLiteral("Nazwa");
    struct Case {
        void (*Page)();
        const char* Title;
        Drawn First; // where the page's name (or first name) lands
    };
    for (const Case& c : {
             Case{VatRPrintout.Pages[0], "VAT-R - Strona 1", {220, 1850, QStringLiteral("NAZWA")}},
             Case{VatRPrintout.Pages[1], "VAT-R - Strona 2", {165 + 30, 2290 - 20, QStringLiteral("ANNA")}},
             Case{VatRUEPrintout.Pages[0],
                  "VAT-R/UE - Strona 1",
                  {225 - 10, 835 + 40, QStringLiteral("NAZWA")}},
             Case{
                 VatZ_4Printout.Pages[0], "VAT-Z - Strona 1", {210 + 20, 1100 + 10, QStringLiteral("NAZWA")}},
         }) {
        SCOPED_TRACE(c.Title);
        canvas.Events.clear();
        canvas.Texts.clear();
        c.Page();
        EXPECT_EQ(canvas.Events, (QStringList{QStringLiteral("portrait"), QStringLiteral("begin ") + c.Title,
                                              QStringLiteral("font Arial 11"), QStringLiteral("end")}));
        EXPECT_NE(std::find(canvas.Texts.begin(), canvas.Texts.end(), c.First), canvas.Texts.end())
            << testing::PrintToString(canvas.Texts);
    }
}

struct PeriodCase {
    int Miesiac, Rok;
    QStringList Printed; // in order
};

// A VAT-R period prints only when both numbers are above 0: the month in two digits at its
// record, the year 12 mm to the right; a year that is not four digits leaves its boxes empty.
TEST_F(VatRDrukTest, AVatRPeriodPrintsOnlyWhenBothNumbersAreGiven) {
    for (const PeriodCase& c : {
             PeriodCase{3, 2006, {"0", "3", "2", "0", "0", "6"}},
             PeriodCase{3, 0, {}},
             PeriodCase{0, 2006, {}},
             PeriodCase{3, 99, {"0", "3"}},
         }) {
        SCOPED_TRACE(testing::Message() << c.Miesiac << '/' << c.Rok);
        canvas.Texts.clear();
        TVatR& r = *CurrentVatR;
        r.P33a = c.Miesiac;
        r.P33b = c.Rok;
        VatRPrintout.Pages[1]();
        EXPECT_EQ(canvas.Words(), c.Printed);
        if (c.Printed.size() == 6) {
            EXPECT_EQ(canvas.Texts[0], (Drawn{1485, 1260, QStringLiteral("0")}));
            EXPECT_EQ(canvas.Texts[2], (Drawn{1485 + 120, 1260, QStringLiteral("2")}));
        }
    }
}

// The VAT-Z period prints each number when it is given: the year alone 12.5 mm right of
// the record.
TEST_F(VatRDrukTest, AVatZPeriodPrintsEachNumberThatIsGiven) {
    for (const PeriodCase& c : {
             PeriodCase{4, 2006, {"0", "4", "2", "0", "0", "6"}},
             PeriodCase{4, 0, {"0", "4"}},
             PeriodCase{0, 2006, {"2", "0", "0", "6"}},
             PeriodCase{0, 0, {}},
         }) {
        SCOPED_TRACE(testing::Message() << c.Miesiac << '/' << c.Rok);
        canvas.Texts.clear();
        TVatZ_4& r = *CurrentVatZ_4;
        r.P23Mies = c.Miesiac;
        r.P23Rok = c.Rok;
        VatZ_4Printout.Pages[0]();
        EXPECT_EQ(canvas.Words(), c.Printed);
        if (c.Rok > 0) {
            EXPECT_EQ(canvas.Texts[c.Miesiac > 0 ? 2 : 0], (Drawn{950 + 125, 1945, QStringLiteral("2")}));
        }
    }
}

// Only the squares of the boxes that are set get a cross: one of position 4 of VAT-R/UE,
// none above position 29 of VAT-R when no box of position 28 is set.
TEST_F(VatRDrukTest, OnlyTheBoxesThatAreSetGetACross) {
    CurrentVatRUE->P4_3 = true;
    VatRUEPrintout.Pages[0]();
    EXPECT_EQ(canvas.Texts, (std::vector<Drawn>{{265, 1150, QStringLiteral("X")}}));
    canvas.Texts.clear();
    CurrentVatR->P30_2 = true;
    VatRPrintout.Pages[1]();
    EXPECT_EQ(canvas.Texts, (std::vector<Drawn>{{195, 1020, QStringLiteral("X")}}));
}

} // namespace

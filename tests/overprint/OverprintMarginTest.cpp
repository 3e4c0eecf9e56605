// A value that the printer's unprintable margin takes is named before printing, as a cut
// value is: with the position and the margins of its page, as the print dialog's
// "Marginesy" set them, that bring it onto the paper. A printer that reaches the value,
// margins set far enough, or a PDF file, whose page loses nothing in its margins, leave
// nothing to tell.

#include "RecordingCanvas.h"
#include "core/Kinds.h"
#include "core/Margins.h"
#include "overprint/pcc/PccPrintouts.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentPit.h"
#include "records/CurrentRecords.h"
#include "shell/CutNotice.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OverprintMarginTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        CurrentPCC2->P1 = QStringLiteral("526-104-08-28");
        CurrentPit13->P1 = QStringLiteral("526-104-08-28");
    }
    void TearDown() override {
        records_.reset();
        CanvasFixture::TearDown();
    }

private:
    std::unique_ptr<CurrentRecords> records_;
};

// At 254 dpi ten pixels to the millimetre. PCC-2's NIP stands 6 mm from the sheet's left
// edge and 3.5 mm from its top; PIT-13's 5 mm and 3.5 mm, raised to the printable area's
// top edge when it would stand above it.
TEST_F(OverprintMarginTest, AValueInTheUnprintableMarginIsNamedWithTheMarginsThatBringItIn) {
    const struct {
        const char* Name;
        std::uint8_t Kind;
        PagePrint Page;
        QPoint Offset; // the printer's unprintable margin, mm
        int Left, Top; // the margins set for the page, mm
        QString Told;
        bool Paper = true; // the canvas loses what is drawn in its margin
    } cases[] = {
        {"PCC-2 on a printer of 6/9 mm",
         Kind::Pcc2,
         Pcc2Printout.Pages[0],
         {6, 9},
         0,
         0,
         QStringLiteral("Pozycja 1 - poza obszarem wydruku drukarki - ustaw margines górny strony 1 na co "
                        "najmniej 6 mm")},
        {"PIT-13 on a printer of 6/9 mm",
         Kind::Pit13,
         Pit13Printout.Pages[0],
         {6, 9},
         0,
         0,
         QStringLiteral("Pozycja 1 - poza obszarem wydruku drukarki - ustaw marginesy strony 1: lewy na co "
                        "najmniej 1 mm, górny na co najmniej 6 mm")},
        {"a margin set short of it names the margin that brings it in",
         Kind::Pit13,
         Pit13Printout.Pages[0],
         {6, 9},
         1,
         2,
         QStringLiteral("Pozycja 1 - poza obszarem wydruku drukarki - ustaw margines górny strony 1 na co "
                        "najmniej 6 mm")},
        {"margins that bring it in", Kind::Pit13, Pit13Printout.Pages[0], {6, 9}, 1, 6, QString()},
        {"a printer from the sheet's corner", Kind::Pcc2, Pcc2Printout.Pages[0], {0, 0}, 0, 0, QString()},
        {"PCC-2 into a file of 6/9 mm", Kind::Pcc2, Pcc2Printout.Pages[0], {6, 9}, 0, 0, QString(), false},
        {"PIT-13 into a file of 6/9 mm", Kind::Pit13, Pit13Printout.Pages[0], {6, 9}, 0, 0, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetMargin(KindSymbols[c.Kind], 1, c.Left, c.Top);
        canvas.Offset = c.Offset * 10;
        canvas.Cuts = c.Paper;
        const std::vector<CutValue> reckoned = OverprintCuts(std::span(&c.Page, 1));
        EXPECT_EQ(CutNoticeText(reckoned), c.Told);
        // Printing notes what was reckoned.
        const CutValues printed;
        c.Page();
        EXPECT_EQ(printed.Values(), reckoned);
        SetMargin(KindSymbols[c.Kind], 1, 0, 0);
    }
}

// Printing into a PDF file through the printer of every page, its page laid out with the
// margins of a printer that would take PCC-2's and PIT-13's NIP: nothing is named, as the
// file's page shows the NIP whole.
class PdfFileMarginTest : public DmFixture {
protected:
    void SetUp() override {
        DmFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        CurrentPCC2->P1 = QStringLiteral("526-104-08-28");
        CurrentPit13->P1 = QStringLiteral("526-104-08-28");
        layout_ = CurrentPrinter().pageLayout();
    }
    void TearDown() override {
        CurrentPrinter().setOutputFileName(QString());
        CurrentPrinter().setPageLayout(layout_);
        records_.reset();
        DmFixture::TearDown();
    }

private:
    std::unique_ptr<CurrentRecords> records_;
    QPageLayout layout_;
};

TEST_F(PdfFileMarginTest, APdfFileNamesNoValueInTheMargin) {
    QTemporaryDir dir;
    PrintToFile(CurrentPrinter(), dir.filePath(QStringLiteral("nadruk.pdf")));
    ASSERT_TRUE(CurrentPrinter().setPageMargins(QMarginsF(6, 9, 6, 9), QPageLayout::Millimeter));
    const QtPrinterCanvas file(CurrentPrinter());
    // The page's printable area begins below the NIP's line, 3.5 mm from the sheet's top.
    ASSERT_TRUE(file.UnprintableOffset().has_value());
    ASSERT_GT(file.UnprintableOffset()->y() * 254, 35 * file.DpiY());
    EXPECT_FALSE(file.MarginCuts());
    const PagePrint pages[] = {Pcc2Printout.Pages[0], Pit13Printout.Pages[0]};
    EXPECT_EQ(CutNoticeText(OverprintCuts(pages)), QString());
}

// The notice tells a value in the margin apart from a cut of the same position, each once.
TEST(OverprintMarginNoticeTest, AValueInTheMarginIsOneLineBesideItsCut) {
    const std::vector<CutValue> noted = {
        {19, 49, 82},
        {1, 10, 10, 2, 3, std::nullopt},
        {19, 49, 82, 1, std::nullopt, 12},
        {19, 30, 82},
    };
    EXPECT_EQ(
        CutNoticeText(noted),
        QStringLiteral("Pozycja 1 - poza obszarem wydruku drukarki - ustaw margines lewy strony 2 na co "
                       "najmniej 3 mm\n"
                       "Pozycja 19 - tekst skrócony do 30 znaków\n"
                       "Pozycja 19 - poza obszarem wydruku drukarki - ustaw margines górny strony 1 na co "
                       "najmniej 12 mm"));
}

} // namespace

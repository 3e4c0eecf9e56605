// VAT-UE and its two sheets printed through the real printer into PDF files and read back
// with pdftotext: the rows of the grid split between the two pages, each row on its own
// page only and its code in two boxes, the header on page 1 only, a thirteenth box of the
// NIP and the sheet number's second box in their places.

#include "../PdfPlaces.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUEWsp.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using pdf_places::ExpectAt;
using pdf_reading::Word;

constexpr double CodePitch = 58.0 / 11, NipPitch = 69.0 / 13;

bool Shows(const std::vector<Word>& words, const QString& text) {
    return std::any_of(words.begin(), words.end(), [&](const Word& w) { return w.Text == text; });
}

// Every row filled: row k's code "DE", its number "N<k>X"; the header's NIP and name.
template <class R> void Fill(R& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.P8 = {QStringLiteral("Nowak"), QStringLiteral("Jan")};
    for (int k = 0; k < R::Wierszy; ++k)
        r.Wiersze[std::size_t(k)] = {QStringLiteral("de"), QStringLiteral("n%1x").arg(k), true};
}

using VatUEPdfTest = PdfFixture;

TEST_F(VatUEPdfTest, EachPageHoldsItsOwnRowsAndPage1TheHeader) {
    Fill(*CurrentVatUE);
    Fill<TVatUEA>(*CurrentVatUEA);
    Fill<TVatUEA>(*CurrentVatUEB);
    CurrentVatUEA->P6 = CurrentVatUEB->P6 = 7;
    struct Form {
        const char* Name;
        WspTable Table;
        void (*Page1)();
        void (*Page2)();
        int First, Rows, RowsOnPage1;
        bool Sheet;
    };
    for (const Form& f : {
             Form{"VAT-UE", VatUEWsp, VatUEPrintout.Pages[0], VatUEPrintout.Pages[1], TVatUE::PierwszyWiersz,
                  TVatUE::Wierszy, 10, false},
             Form{"VAT-UE/A", VatUEAWsp, VatUEAPrintout.Pages[0], VatUEAPrintout.Pages[1],
                  TVatUEA::PierwszyWiersz, TVatUEA::Wierszy, 21, true},
             Form{"VAT-UE/B", VatUEBWsp, VatUEBPrintout.Pages[0], VatUEBPrintout.Pages[1],
                  TVatUEA::PierwszyWiersz, TVatUEA::Wierszy, 21, true},
         }) {
        SCOPED_TRACE(f.Name);
        const WspTable& t = f.Table;
        const std::vector<Word> pages[] = {PrintToPdf(f.Page1, QStringLiteral("1.pdf")),
                                           PrintToPdf(f.Page2, QStringLiteral("2.pdf"))};
        for (int k = 0; k < f.Rows; ++k) {
            const int on = k < f.RowsOnPage1 ? 0 : 1;
            const int p = f.First + 4 * k;
            EXPECT_TRUE(Shows(pages[on], QStringLiteral("N%1X").arg(k))) << "row " << k;
            EXPECT_FALSE(Shows(pages[1 - on], QStringLiteral("N%1X").arg(k))) << "row " << k;
            ExpectAt(pages[on], {QStringLiteral("E"), t[p].X + CodePitch, t[p].Y});
        }
        ExpectAt(pages[0], {QStringLiteral("6"), t[1].X + 12 * NipPitch, t[1].Y});
        if (f.Sheet)
            ExpectAt(pages[0], {QStringLiteral("7"), t[6].X + CodePitch, t[6].Y});
        EXPECT_TRUE(Shows(pages[0], QStringLiteral("NOWAK")));
        EXPECT_FALSE(Shows(pages[1], QStringLiteral("NOWAK")));
    }
}

} // namespace

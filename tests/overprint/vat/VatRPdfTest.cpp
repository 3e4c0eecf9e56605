// VAT-R and VAT-Z printed through the real printer into PDF files and read back with
// pdftotext: texts come out in capitals with their Polish letters.

#include "overprint/vat/VatPrintouts.h"
#include "support/PdfFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using pdf_reading::Word;

class VatRPdfTest : public PdfFixture {
protected:
    std::vector<Word> PrintToPdf(void (*page)()) {
        return PdfFixture::PrintToPdf(page, QStringLiteral("page%1.pdf").arg(++printed_));
    }

private:
    int printed_ = 0;
};

// Polish letters come out as capitals on the sheet, in the name of both notices.
TEST_F(VatRPdfTest, TextsPrintInCapitalsWithTheirPolishLetters) {
    CurrentVatR->P10 = QStringLiteral("Zakład Usług Różnych");
    CurrentVatZ_4->P6 = QStringLiteral("Łódzka spółka");
    const std::vector<Word> r = PrintToPdf(VatRPrintout.Pages[0]);
    const std::vector<Word> z = PrintToPdf(VatZ_4Printout.Pages[0]);
    const auto has = [](const std::vector<Word>& words, const char* text, double y) {
        return std::any_of(words.begin(), words.end(), [&](const Word& w) {
            return w.Text == QString::fromUtf8(text) && std::abs(w.Top - y) <= 0.1;
        });
    };
    EXPECT_TRUE(has(r, "RÓŻNYCH", 185));
    EXPECT_TRUE(has(z, "ŁÓDZKA", 110));
    EXPECT_TRUE(has(z, "SPÓŁKA", 110));
}

} // namespace

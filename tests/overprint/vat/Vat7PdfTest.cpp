// A filled VAT-7 of edition 9 printed through the real printer into PDF files and read
// back with pdftotext: each sampled value lies at its place on the sheet (within a tenth of
// a millimetre), whatever the printer's unprintable margin, and Polish capitals survive;
// the sheets of one command make one document, and a sheet that fails leaves none of it.

#include "../PdfPlaces.h"
#include "overprint/vat/VatPrintouts.h"
#include "sheets/vat/FVat7_9Wsp.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

namespace {

using pdf_places::ExpectAt;
using pdf_places::Expected;
using pdf_reading::Word;
using pdf_reading::WordsOf;

using Vat7PdfTest = PdfFixture;

TEST_F(Vat7PdfTest, ValuesLieAtTheirPlacesOnTheSheet) {
    TVat7_9& r = *CurrentVat7_9;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Rok = 2006;
    r.Mies = 11;
    r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    r.P9 = QStringLiteral("Zakład Usług Różnych sp. z o.o.");
    r.P19 = QStringLiteral("Łódź");
    r.P7_2 = true;
    r.SetValue(20, Currency::FromZloty(1234567));
    r.SetValue(33, Currency::FromZloty(808));
    r.SetValue(43, Currency::FromZloty(4321));
    r.P66 = QStringLiteral("Michał");
    r.P70 = QDate(2006, 12, 20);

    const std::vector<Word> page1 = PrintToPdf(Vat7_9Printout.Pages[0], QStringLiteral("page1.pdf"));
    for (const Expected& e : {
             Expected{QStringLiteral("5"), 17, 16.5},
             Expected{QStringLiteral("6"), 17 + 12 * 69.0 / 13, 16.5}, // the 13th cell
             Expected{QStringLiteral("1"), 71, 34.5},
             Expected{QStringLiteral("6"), 92 + 15.75, 34.5},
             Expected{QStringLiteral("URZĄD"), 20, 59.5},
             Expected{QStringLiteral("X"), 170, 60},
             Expected{QStringLiteral("ZAKŁAD"), 20, 93.5},
             Expected{QStringLiteral("ŁÓDŹ"), 129, 127.5},
             Expected{QStringLiteral("567"), 147, 152, true},
             Expected{QStringLiteral("808"), 198, 228.5, true},
         })
        ExpectAt(page1, e);
    // The rest of the office's name, after the first word, in capitals with its Polish letters.
    EXPECT_TRUE(std::any_of(page1.begin(), page1.end(), [](const Word& w) {
        return w.Text == QStringLiteral("ŁÓDŹ-BAŁUTY") && std::abs(w.Top - 59.5) <= 0.1;
    }));

    const std::vector<Word> page2 = PrintToPdf(Vat7_9Printout.Pages[1], QStringLiteral("page2.pdf"));
    for (const Expected& e : {
             Expected{QStringLiteral("321"), 196, 41.5, true},
             Expected{QStringLiteral("MICHAŁ"), 18, 230},
             Expected{QStringLiteral("2"), 89, 238.5},
             Expected{QStringLiteral("6"), 89 + 41, 238.5},
         })
        ExpectAt(page2, e);
}

// The value of position 33 and the NIP of a filled declaration.
void Fill(TVat7_9& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.SetValue(33, Currency::FromZloty(808));
    r.SetValue(43, Currency::FromZloty(4321));
}

// The sheets of one document are its pages in the order printed, each laid out as a sheet
// printed on its own.
TEST_F(Vat7PdfTest, ADocumentHoldsItsSheetsInTheOrderPrinted) {
    Fill(*CurrentVat7_9);
    const QString pdf = PdfPath(QStringLiteral("both.pdf"));
    CurrentPrinter().setOutputFileName(pdf);
    {
        PrintDocument document(CurrentPrinter(), QStringLiteral("VAT-7"));
        Vat7_9Printout.Pages[1]();
        Vat7_9Printout.Pages[0]();
        Vat7_9Printout.Pages[1]();
        EXPECT_FALSE(QFile::exists(pdf)); // written when the document is committed
        document.Commit();
    }
    ASSERT_EQ(pdf_reading::PageCount(pdf), 3);
    for (const auto& [page, expected] : {std::pair{1, Expected{QStringLiteral("321"), 196, 41.5, true}},
                                         std::pair{2, Expected{QStringLiteral("808"), 198, 228.5, true}},
                                         std::pair{3, Expected{QStringLiteral("321"), 196, 41.5, true}}})
        ExpectAt(WordsOf(pdf, page), expected);
    EXPECT_EQ(CurrentPrinter().outputFileName(), pdf);
}

// A sheet that fails sends nothing: a page printed on its own leaves no file, and a
// document that fails on a later sheet leaves the file that was there before, whole, and
// none of its own sheets.
TEST_F(Vat7PdfTest, AFailedSheetLeavesNoPartOfItsDocument) {
    using P = PrintItems<TVat7_9>;
    static constexpr PrintItem<TVat7_9> failing[] = {P::Text(6, &TVat7_9::P6), P::Text(79, &TVat7_9::P6)};
    const auto failingPage = [] {
        PrintPage<TVat7_9>(*CurrentVat7_9, {::Kind::Vat7, 1}, Vat7_9Wsp, failing);
    };
    Fill(*CurrentVat7_9);
    CurrentVat7_9->P6 = QStringLiteral("Urząd Skarbowy w Tarnowie");
    struct Case {
        const char* file;
        bool inDocument;
        QByteArray earlier; // the file's content before; none when empty
    };
    for (const Case& c : {Case{"alone.pdf", false, {}}, Case{"document.pdf", true, "earlier sheets"}}) {
        const QString pdf = PdfPath(QString::fromLatin1(c.file));
        if (!c.earlier.isEmpty()) {
            QFile earlier(pdf);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write(c.earlier);
        }
        CurrentPrinter().setOutputFileName(pdf);
        if (c.inDocument) {
            PrintDocument document(CurrentPrinter(), QStringLiteral("VAT-7"));
            Vat7_9Printout.Pages[0]();
            EXPECT_THROW(failingPage(), std::out_of_range);
        } else {
            EXPECT_THROW(failingPage(), std::out_of_range);
        }
        QFile after(pdf);
        EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), c.earlier) << c.file;
        EXPECT_EQ(CurrentPrinter().outputFileName(), pdf);
    }
    // Nothing but the earlier file is left in the folder.
    EXPECT_EQ(QDir(PdfPath(QString())).entryList(QDir::Files | QDir::Hidden), QStringList({"document.pdf"}));
}

} // namespace

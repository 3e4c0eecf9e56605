// VAT-R (both pages), VAT-R/UE and VAT-Z printed through the real printer into PDF files
// and read back with pdftotext: every item of every page puts its first character within a
// tenth of a millimetre of its table point (a value beside its record that far to the
// right), whatever the printer's unprintable margin.

#include "core/PrintSettings.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"
#include "support/DmFixture.h"
#include "support/PdfReading.h"
#include "support/QtPrinters.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using pdf_reading::Word;

class VatRPdfTest : public DmFixture {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        DmFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // A printable area that does not begin at the corner of the sheet.
        printer.setPageMargins(QMarginsF(6, 9, 6, 6), QPageLayout::Millimeter);
    }
    void TearDown() override {
        records_.reset();
        DmFixture::TearDown();
    }

    std::vector<Word> PrintToPdf(void (*page)()) {
        const QString pdf = dir_.filePath(QStringLiteral("page%1.pdf").arg(++printed_));
        CurrentPrinter().setOutputFileName(pdf);
        page();
        return pdf_reading::WordsOf(pdf);
    }

    // Gives every member an item reads a value that prints (texts "Q<record>W", the NIP,
    // a date, a month 7, a year 2006, a set box), prints the page and finds each item's
    // first character at its point.
    template <class R>
    void ExpectEveryItemAtItsPoint(R& r, void (*page)(), std::span<const PrintItem<R>> items,
                                   WspTable table) {
        for (const PrintItem<R>& item : items)
            Fill(r, item);
        const std::vector<Word> words = PrintToPdf(page);
        for (const PrintItem<R>& item : items) {
            const TWspPoint& p = table[item.K];
            ExpectAt(words, FirstCharacter(item), p.X + item.Dx, p.Y, item.K);
        }
    }

private:
    template <class R> static void Fill(R& r, const PrintItem<R>& item) {
        const QString text = QStringLiteral("Q%1W").arg(item.K);
        if (auto s = std::get_if<QString R::*>(&item.Source))
            r.** s = item.Op == PrintOp::Spaced13 ? QStringLiteral("526-000-12-46") : text;
        else if (auto l = std::get_if<QStringList R::*>(&item.Source))
            r.** l = QStringList{text, QStringLiteral("DRUGA")};
        else if (auto d = std::get_if<QDate R::*>(&item.Source))
            r.** d = QDate(2006, 11, 23);
        else if (auto n = std::get_if<int R::*>(&item.Source))
            r.** n = item.Op == PrintOp::Year ? 2006 : 7;
        else if (auto b = std::get_if<bool R::*>(&item.Source))
            r.** b = true;
    }
    // What the item prints first at its point: the first word of a text, the NIP's first
    // digit, the first digit of the day (23) and of the year (2006), the month's leading 0.
    template <class R> static QString FirstCharacter(const PrintItem<R>& item) {
        switch (item.Op) {
        case PrintOp::Text:
        case PrintOp::Lines:
            return QStringLiteral("Q%1W").arg(item.K);
        case PrintOp::Spaced13:
            return QStringLiteral("5");
        case PrintOp::Date:
        case PrintOp::Year:
            return QStringLiteral("2");
        case PrintOp::TwoDigits:
            return QStringLiteral("0");
        case PrintOp::Cross:
            return QStringLiteral("X");
        default:
            ADD_FAILURE() << "an operation these pages do not use";
            return {};
        }
    }
    static void ExpectAt(const std::vector<Word>& words, const QString& text, double x, double y, int k) {
        constexpr double Tolerance = 0.1;
        for (const Word& w : words)
            if (w.Text == text && std::abs(w.Left - x) <= Tolerance && std::abs(w.Top - y) <= Tolerance)
                return;
        std::ostringstream near;
        for (const Word& w : words)
            if (w.Text == text)
                near << ' ' << w.Left << '/' << w.Top;
        ADD_FAILURE() << "record " << k << ": " << text.toStdString() << " not at " << x << '/' << y
                      << "; found at:" << near.str();
    }

    QTemporaryDir dir_;
    int printed_ = 0;
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(VatRPdfTest, EveryItemOfEveryPageLiesAtItsPlaceOnTheSheet) {
    {
        SCOPED_TRACE("VAT-R, page 1");
        ExpectEveryItemAtItsPoint<TVatR>(*CurrentVatR, &PrintVatRPage1, VatRPage1Items(), VatRWsp);
    }
    {
        SCOPED_TRACE("VAT-R, page 2");
        ExpectEveryItemAtItsPoint<TVatR>(*CurrentVatR, &PrintVatRPage2, VatRPage2Items(), VatRWsp);
    }
    {
        SCOPED_TRACE("VAT-R/UE");
        ExpectEveryItemAtItsPoint<TVatRUE>(*CurrentVatRUE, &PrintVatRUEPage1, VatRUEPage1Items(), VatRUEWsp);
    }
    {
        SCOPED_TRACE("VAT-Z");
        ExpectEveryItemAtItsPoint<TVatZ_4>(*CurrentVatZ_4, &PrintVatZ_4Page1, VatZ_4Page1Items(), VatZ_4Wsp);
    }
}

// Polish letters come out as capitals on the sheet, in the name of both notices.
TEST_F(VatRPdfTest, TextsPrintInCapitalsWithTheirPolishLetters) {
    CurrentVatR->P10 = QStringLiteral("Zakład Usług Różnych");
    CurrentVatZ_4->P6 = QStringLiteral("Łódzka spółka");
    const std::vector<Word> r = PrintToPdf(&PrintVatRPage1);
    const std::vector<Word> z = PrintToPdf(&PrintVatZ_4Page1);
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

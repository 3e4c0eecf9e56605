// PCC-1 and PCC-2 printed through the real printer into PDF files and read back with
// pdftotext: with every member the pages print given a value, every item of every page
// lies within a tenth of a millimetre of its point in the coordinate table (amounts end
// there), texts in capitals with their Polish letters, whatever the printer's unprintable
// margin.

#include "../RecordingCanvas.h"
#include "core/Amounts.h"
#include "core/PrintSettings.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "overprint/pcc/FPcc2Druk.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/FPcc2Wsp.h"
#include "support/PdfReading.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using pdf_reading::Word;
using pdf_reading::WordsOf;

// Each test gets fresh records and its own temporary directory, with the current printer turned to
// PDF output before any page is printed.
class PccPdfTest : public DmFixture {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so neither the records nor the printer settings are
        // touched and the test body does not run.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        DmFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The left and top margins differ and are not added to the expected points, so a page that
        // failed to allow for them would be 5 mm or 7 mm out, far beyond the tolerance.
        printer.setPageMargins(QMarginsF(5, 7, 5, 5), QPageLayout::Millimeter);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the records go before the base fixture.
        records_.reset();
        DmFixture::TearDown();
    }

    std::vector<Word> PrintToPdf(void (*page)(), int n) {
        // The number keeps the pages of one test in separate files; the name must be set before
        // page() starts its job, and the file is read only after page() has returned.
        const QString pdf = dir_.filePath(QStringLiteral("page%1.pdf").arg(n));
        CurrentPrinter().setOutputFileName(pdf);
        page();
        return WordsOf(pdf);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<CurrentRecords> records_;
};

// Where an item's first character begins (amounts: where they end), and what it is.
struct Expected {
    // Only the start of a printed word, since it is matched as a prefix.
    QString Text;
    // In millimetres, the unit of the coordinate table.
    double X, Y;
    bool EndsAtX = false;
};

// A distinct value in every member an item prints: a short text "ż<k>a" in small letters, a
// list of two lines, a date, the count 7, a set box.
template <class R> void FillItems(R& r, std::span<const PrintItem<R>> items) {
    for (const PrintItem<R>& item : items) {
        const int k = item.K;
        // The type of the member pointer chooses the value, and a source of another type is left
        // alone. Days stay within 10 to 27, so they are valid in every month and have two digits:
        // item 26 gets 18 March 2006.
        std::visit(
            [&](auto source) {
                using S = decltype(source);
                if constexpr (std::is_same_v<S, QString R::*>)
                    r.*source = QStringLiteral("ż%1a").arg(k);
                else if constexpr (std::is_same_v<S, QStringList R::*>)
                    r.*source = QStringList{QStringLiteral("ł%1b pierwsza").arg(k), QStringLiteral("druga")};
                else if constexpr (std::is_same_v<S, QDate R::*>)
                    r.*source = QDate(2006, 1 + k % 12, 10 + k % 18);
                else if constexpr (std::is_same_v<S, int R::*>)
                    r.*source = 7;
                else if constexpr (std::is_same_v<S, bool R::*>)
                    r.*source = true;
            },
            item.Source);
    }
}

// Works from the filled record and the coordinate table, not from the printing code, so call it
// only after every value is set.
template <class R>
std::vector<Expected> ExpectedOf(const R& r, std::span<const PrintItem<R>> items, WspTable t) {
    std::vector<Expected> expected;
    for (const PrintItem<R>& item : items) {
        // One such item stands for a whole range of positions, and those that PrintCheck refuses
        // are not expected on the page.
        if (item.Op == PrintOp::Amounts) {
            // Thousands are parted by no-break spaces and only the last group touches the right
            // edge: 1 234 567,00 is looked for as "567,00", ending at X.
            for (int k = item.K; k <= item.Last; ++k)
                if (r.PrintCheck(static_cast<unsigned>(k)))
                    expected.push_back(
                        {item.Format(r.GetValue(static_cast<unsigned>(k))).split(QChar(0x00A0)).last(),
                         t[k].X, t[k].Y, true});
            continue;
        }
        const double x = t[item.K].X + item.Dx;
        // With KY the height comes from another record, moved by Dy: 11 mm below a record at 245.5
        // gives 256.5. Without KY, Dy is not used.
        const double y = item.KY ? t[item.KY].Y + item.Dy : t[item.K].Y;
        QString text;
        std::visit(
            [&](auto source) {
                using S = decltype(source);
                if constexpr (std::is_same_v<S, QString R::*>)
                    text = r.*source;
                else if constexpr (std::is_same_v<S, QStringList R::*>)
                    text = (r.*source).value(0);
                else if constexpr (std::is_same_v<S, QDate R::*>)
                    text = (r.*source).toString(QStringLiteral("dd"));
                else if constexpr (std::is_same_v<S, int R::*>)
                    text = QStringLiteral("%1").arg(r.*source, 2, 10, QLatin1Char('0'));
                else if constexpr (std::is_same_v<S, bool R::*>)
                    text = QStringLiteral("X");
            },
            item.Source);
        // Characters printed in separate cells are read back as separate words, so only the first
        // is compared: the count 7 becomes "07" and then "0". Other texts keep their first word in
        // capitals, "ł39b pierwsza" giving "Ł39B".
        switch (item.Op) {
        case PrintOp::Spaced13:
        case PrintOp::Date:
        case PrintOp::TwoDigits:
            text = text.left(1); // a character to a cell
            break;
        default:
            text = TPrn::UpperCased(text.section(' ', 0, 0));
            break;
        }
        expected.push_back({text, x, y});
    }
    return expected;
}

void ExpectAt(const std::vector<Word>& words, const Expected& e, int page) {
    constexpr double Tolerance = 0.1;
    // The same text may stand in several places, as the X of the boxes does, so text and place are
    // tested together and one fitting word is enough.
    const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        return w.Text.startsWith(e.Text) && std::abs((e.EndsAtX ? w.Right : w.Left) - e.X) <= Tolerance &&
               std::abs(w.Top - e.Y) <= Tolerance;
    });
    if (found != words.end())
        return;
    // On failure, lists every place where the text was found, which tells a shifted item from one
    // not printed.
    std::ostringstream near;
    for (const Word& w : words)
        if (w.Text.startsWith(e.Text))
            near << ' ' << w.Left << '-' << w.Right << '/' << w.Top;
    ADD_FAILURE() << "page " << page << ": " << e.Text.toStdString() << " not at " << e.X << "/" << e.Y
                  << "; found at:" << near.str();
}

TEST_F(PccPdfTest, EveryPcc1ItemLiesAtItsPoint) {
    TPcc1& r = *CurrentPcc1;
    for (int page = 1; page <= 4; ++page)
        FillItems<TPcc1>(r, Pcc1PageItems(page));
    // Every row of part F.1 and every amount of part F.2 given.
    r.BeginLoad();
    // Each row takes three positions, of which the base and the rate are set: the second row puts
    // 24690 in 45 and 2 in 46. The third, the tax, is not set here.
    for (int row = 0; row < TPcc1::Wierszy; ++row) {
        r.SetValue(42 + 3 * row, Currency::FromZloty(12345 * (row + 1)));
        r.SetValue(43 + 3 * row, Currency::FromZloty(row + 1));
    }
    // Gives 5000 for position 65 up to 10000 for 70, so that no two are alike.
    for (int k = 65; k <= 70; ++k)
        r.SetValue(k, Currency::FromZloty(1000 * (k - 60)));
    r.SetValue(73, Currency::FromZloty(77));
    r.EndLoad();

    void (*const pages[])() = {PrintPcc1Page1, PrintPcc1Page2, PrintPcc1Page3, PrintPcc1Page4};
    for (int page = 1; page <= 4; ++page) {
        const std::vector<Word> words = PrintToPdf(pages[page - 1], page);
        const std::vector<Expected> expected = ExpectedOf<TPcc1>(r, Pcc1PageItems(page), Pcc1Wsp);
        // With an empty list the loop below would pass without checking anything.
        ASSERT_FALSE(expected.empty());
        for (const Expected& e : expected)
            ExpectAt(words, e, page);
    }
}

TEST_F(PccPdfTest, EveryPcc2ItemLiesAtItsPoint) {
    TPCC2& r = *CurrentPCC2;
    FillItems<TPCC2>(r, Pcc2Page1Items());
    // Only two of the three amounts are set; the third is their difference, here 1 230 246.
    r.SetValue(29, Currency::FromZloty(1234567));
    r.SetValue(30, Currency::FromZloty(4321));
    const std::vector<Word> words = PrintToPdf(PrintPcc2Page1, 1);
    const std::vector<Expected> expected = ExpectedOf<TPCC2>(r, Pcc2Page1Items(), Pcc2Wsp);
    // Guards the list itself: an amount refused by PrintCheck would otherwise drop out of the
    // comparison unnoticed.
    EXPECT_EQ(expected.size(), 33u); // 30 items and the three amounts
    for (const Expected& e : expected)
        ExpectAt(words, e, 1);
}

} // namespace

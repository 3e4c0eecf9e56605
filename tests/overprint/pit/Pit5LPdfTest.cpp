// Filled PIT-5L declarations of editions 1, 2 and 3 printed through the real printer into
// PDF files and read back with pdftotext: every item of every page lies at its record's
// place on the sheet (within a tenth of a millimetre), amounts ending there, whatever the
// printer's unprintable margin.

#include "core/PrintSettings.h"
#include "overprint/pit/FPit5LDruk.h"
#include "overprint/pit/FPit5L_2Druk.h"
#include "overprint/pit/FPit5L_3Druk.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "sheets/pit/FPit5LWsp.h"
#include "sheets/pit/FPit5L_2Wsp.h"
#include "sheets/pit/FPit5L_3Wsp.h"
#include "support/DmFixture.h"
#include "support/PdfReading.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

using namespace currency_literals;

namespace {

using pdf_reading::Word;
using pdf_reading::WordsOf;

// Compares the words of printed PDF pages with places worked out from the item lists and sheet
// tables. Each test fills the current record of its edition and calls ExpectEveryItemAtItsPlace,
// which prints a page to its own file, reads the words back, has ExpectedOf turn every item into
// Expected values and looks each up with ExpectAt. Record, table, pages and items must belong to
// one edition, and the record must stay unchanged between printing and checking.
struct Expected {
    QString Text;
    double X, Y;
    // When true, X is compared with the right edge of the word instead of the left, so the width
    // of the text does not matter.
    bool EndsAtX = false;
};

// One matching word is enough, so the same text may also stand elsewhere on the page. A miss is a
// nonfatal failure and the remaining items are still checked.
void ExpectAt(const std::vector<Word>& words, const Expected& e) {
    constexpr double Tolerance = 0.1;
    const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        return w.Text == e.Text && std::abs((e.EndsAtX ? w.Right : w.Left) - e.X) <= Tolerance &&
               std::abs(w.Top - e.Y) <= Tolerance;
    });
    if (found != words.end())
        return;
    // Lists every word of the same text as left-right/top. An empty list means the text is not on
    // the page at all, rather than misplaced.
    std::ostringstream near;
    for (const Word& w : words)
        if (w.Text == e.Text)
            near << ' ' << w.Left << '-' << w.Right << '/' << w.Top;
    ADD_FAILURE() << e.Text.toStdString() << " not at " << e.X << "/" << e.Y << "; found at:" << near.str();
}

// Every member a page reads holds a value of its own: a text names its position, each
// amount position k holds k zloty 25 grosze.
template <class R> void Fill(R& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 3;
    r.Rok = 2006;
    r.P5 = QStringLiteral("urząd");
    r.Nazwisko = QStringLiteral("żak");
    r.Imie = QStringLiteral("jan");
    r.DataUr = QDate(1970, 12, 31);
    // The order must follow the positions, since entry i is given the number 9 + i: P9 holds ł9
    // and P18 holds ł18.
    QString* const address[] = {&r.P9,  &r.P10, &r.P11, &r.P12, &r.P13,
                                &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    for (int i = 0; i < 10; ++i)
        *address[i] = QStringLiteral("ł%1").arg(9 + i);
    r.P34 = QStringList{QStringLiteral("dec34"), QStringLiteral("dec34b")};
    r.P35 = QStringList{QStringLiteral("dat35")};
    QString* const rows[4][4] = {{&r.P43, &r.P44, &r.P45, &r.P46},
                                 {&r.P52, &r.P53, &r.P54, &r.P55},
                                 {&r.P61, &r.P62, &r.P63, &r.P64},
                                 {&r.P70, &r.P71, &r.P72, &r.P73}};
    for (int row = 1; row <= 4; ++row) {
        const int b = R::Row(row);
        *rows[row - 1][0] = QStringLiteral("%1-456-78-90").arg(row);
        *rows[row - 1][1] = QStringLiteral("%187654321").arg(row + 4);
        *rows[row - 1][2] = QStringLiteral("ń%1").arg(b + 2);
        *rows[row - 1][3] = QStringLiteral("ś%1").arg(b + 3);
    }
    // Leaves out the lists at 34 and 35 and the four texts opening each row of nine: 60 is an
    // amount (17 modulo 9 is 8), 61 a text (0).
    for (int k = 19; k <= 78; ++k)
        if (k != 34 && k != 35 && (k < 43 || (k - 43) % 9 >= 4))
            r.Slot(k) = Currency::FromZloty(k) + 0.25_zl;
    r.P79 = 7;
    r.P80 = 8;
    r.P81 = 9;
}

// Where and as what an item's first character, or an amount's last, lands.
template <class R>
std::vector<Expected> ExpectedOf(const R& r, const PrintItem<R>& item, const WspTable& table) {
    const auto at = [&](int k) { return table[k]; };
    const TWspPoint p = at(item.K);
    const double x = p.X + item.Dx, y = p.Y;
    // Words are read back one by one, so of a text with blanks only the first word can be looked
    // up.
    const auto first = [](const QString& s) { return s.section(QLatin1Char(' '), 0, 0); };
    switch (item.Op) {
    // One item stands for the positions K to Last, both included, each with its own place in the
    // table. Dx is not applied here. The item's own Format makes the text, so editions that print
    // whole zloty need no case of their own.
    case PrintOp::Amounts: {
        std::vector<Expected> amounts;
        for (int k = item.K; k <= item.Last; ++k)
            amounts.push_back({item.Format(r.GetValue(static_cast<unsigned>(k))), at(k).X, at(k).Y, true});
        return amounts;
    }
    case PrintOp::Count:
        return {{QString::number(r.*std::get<int R::*>(item.Source)), x, y, true}};
    case PrintOp::Text:
        return {{first(r.*std::get<QString R::*>(item.Source)).toUpper(), x, y}};
    // Only the first line is checked: dec34 is looked up as DEC34, dec34b not at all.
    case PrintOp::Lines:
        return {{(r.*std::get<QStringList R::*>(item.Source)).value(0).toUpper(), x, y}};
    // The characters stand apart in boxes and do not read back as one word, so only the first is
    // looked up: 5 for 526-000-12-46.
    case PrintOp::Spaced13:
    case PrintOp::Cells14:
    case PrintOp::Nip3322:
        return {{(r.*std::get<QString R::*>(item.Source)).left(1), x, y}};
    case PrintOp::Date:
        return {{(r.*std::get<QDate R::*>(item.Source)).toString(QStringLiteral("dd")).left(1), x, y}};
    case PrintOp::Year:
        return {{QString::number(r.*std::get<int R::*>(item.Source)).left(1), x, y}};
    // The leading zero counts as a character: month 3 becomes 03 and its first box holds 0.
    case PrintOp::TwoDigits:
        return {
            {QStringLiteral("%1").arg(r.*std::get<int R::*>(item.Source), 2, 10, QLatin1Char('0')).left(1), x,
             y}};
    // An operation newly used by an item list fails here until it gets a case above, instead of
    // going unchecked.
    default:
        ADD_FAILURE() << "an operation the PIT-5L pages do not use";
        return {};
    }
}

class Pit5LPdfTest : public DmFixture {
protected:
    void SetUp() override {
        // The skip returns from SetUp at once, so nothing below is prepared and the test body does
        // not run. TearDown is still called, with records_ empty.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        DmFixture::SetUp();
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Left, top, right, bottom. Places are measured from the edge of the sheet, so a margin
        // left uncorrected shifts the print by 6 mm across or 9 mm down, far beyond the tolerance.
        printer.setPageMargins(QMarginsF(6, 9, 6, 6), QPageLayout::Millimeter);
    }
    void TearDown() override {
        // The records go before the base fixture is torn down, the reverse of SetUp.
        records_.reset();
        DmFixture::TearDown();
    }

    // Prints every page of the edition and checks each item of it.
    template <class R>
    void ExpectEveryItemAtItsPlace(const R& r, const WspTable& table, void (*const pages[3])(),
                                   std::span<const PrintItem<R>> (*items)(int)) {
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(testing::Message() << "page " << n);
            const QString pdf = dir_.filePath(QStringLiteral("page%1.pdf").arg(n));
            // The name must be set before the page function runs, as that starts the print job. A
            // file per page keeps words of other pages out of the search.
            CurrentPrinter().setOutputFileName(pdf);
            pages[n - 1]();
            // Leaves the helper when no file was written, so the later pages are not tried either.
            ASSERT_TRUE(QFile::exists(pdf));
            const std::vector<Word> words = WordsOf(pdf);
            for (const PrintItem<R>& item : items(n))
                for (const Expected& e : ExpectedOf(r, item, table)) {
                    SCOPED_TRACE(testing::Message() << "record " << item.K);
                    ExpectAt(words, e);
                }
        }
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<CurrentRecords> records_;
};

TEST_F(Pit5LPdfTest, EditionOneItemsLieAtTheirPlaces) {
    // The page functions take no record and print the current one, so it has to be filled before
    // they run.
    Fill(*CurrentPit5L);
    void (*const pages[3])() = {PrintPit5LPage1, PrintPit5LPage2, PrintPit5LPage3};
    ExpectEveryItemAtItsPlace<TPit5L>(*CurrentPit5L, Pit5LWsp, pages, Pit5LPageItems);
}

TEST_F(Pit5LPdfTest, EditionTwoItemsLieAtTheirPlaces) {
    Fill(*CurrentPit5L_2);
    void (*const pages[3])() = {PrintPit5L_2Page1, PrintPit5L_2Page2, PrintPit5L_2Page3};
    ExpectEveryItemAtItsPlace<TPit5L_2>(*CurrentPit5L_2, Pit5L_2Wsp, pages, Pit5L_2PageItems);
}

TEST_F(Pit5LPdfTest, EditionThreeItemsLieAtTheirPlaces) {
    Fill(*CurrentPit5L_3);
    void (*const pages[3])() = {PrintPit5L_3Page1, PrintPit5L_3Page2, PrintPit5L_3Page3};
    ExpectEveryItemAtItsPlace<TPit5L_3>(*CurrentPit5L_3, Pit5L_3Wsp, pages, Pit5L_3PageItems);
}

} // namespace

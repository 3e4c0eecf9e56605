// PIT-8A, PIT-11/8B and PIT-13 filled in every position and printed through the real
// printer into PDF files, read back with pdftotext: what every item of every page prints
// begins (an amount: ends) within a tenth of a millimetre of its table point on the sheet,
// whatever the printer's unprintable margin.

#include "../RecordingCanvas.h"
#include "core/PrintSettings.h"
#include "overprint/pit/FPit11_12Druk.h"
#include "overprint/pit/FPit13Druk.h"
#include "overprint/pit/FPit8ADruk.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit11Wsp.h"
#include "sheets/pit/FPit13Wsp.h"
#include "sheets/pit/FPit8AWsp.h"
#include "support/PdfReading.h"

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using pdf_reading::Word;

// One expectation: ExpectedOf derives it from the record and the form's table, and ExpectAt looks
// it up among the words read back from the PDF. X and Y are in millimetres on the sheet. X is the
// left edge of a text, or the right edge of an amount when EndsAtX is set, so an amount's width
// does not matter.
struct Expected {
    QString Text; // the first word printed there; an amount's last group
    double X, Y;
    bool EndsAtX = false;
    int Item = 0; // the table record, for the message
};

QString FirstWord(const QString& s) {
    // Splits at spaces and at the no-break space U+00A0: "Urząd Skarbowy Łódź-Bałuty" gives
    // "Urząd". An empty text gives an empty word, which ExpectedOf drops.
    return s.trimmed().section(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]+")), 0, 0);
}

QString LastGroup(const QString& s) {
    // Section -1 is the last one, so an amount written "1 234 567" gives "567", the group that
    // touches the right edge.
    return s.trimmed().section(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]+")), -1);
}

// What each item of a page prints first, and where: the table point of its record.
template <class R>
std::vector<Expected> ExpectedOf(const R& r, WspTable table, std::span<const PrintItem<R>> items) {
    // The choice and the format of the amounts come from the record and the items themselves, so
    // the expectations test places, not whether the right amounts were chosen.
    std::vector<Expected> all;
    // An empty text adds no expectation, so a member left unfilled goes unchecked; the tests
    // therefore fill the members.
    const auto at = [&](int k, const QString& text, bool right = false, float dx = 0) {
        if (!text.isEmpty())
            all.push_back({text, table[k].X + dx, table[k].Y, right, k});
    };
    for (const PrintItem<R>& item : items) {
        const int k = item.K;
        switch (item.Op) {
        // One item covers the records K to Last. A record is expected when the item has no Takes
        // filter or the filter accepts it, and when the record's PrintCheck agrees.
        case PrintOp::Amounts:
            for (int n = item.K; n <= item.Last; ++n)
                if ((!item.Takes || item.Takes(n)) && r.PrintCheck(static_cast<unsigned>(n)))
                    at(n, LastGroup(item.Format(r.GetValue(static_cast<unsigned>(n)))), true);
            break;
        case PrintOp::Text:
            at(k, FirstWord(TPrn::UpperCased(overprint::Read<QString>(r, item.Source))), false, item.Dx);
            break;
        // Just the first line is expected; value(0) gives an empty string for an empty list
        // instead of failing.
        case PrintOp::Lines:
            at(k, FirstWord(TPrn::UpperCased(overprint::Read<QStringList>(r, item.Source).value(0))));
            break;
        // The number is checked by its first character alone, at the table point; the places of
        // the later ones are not checked here.
        case PrintOp::Spaced13:
            at(k, overprint::Read<QString>(r, item.Source).left(1));
            break;
        // Hyphens are removed first: "871-100-22-33" becomes "8711002233", and "8" is expected.
        case PrintOp::Nip3322:
            at(k, TPrn::DigitsOnly(overprint::Read<QString>(r, item.Source)).left(1));
            break;
        // The first digit of the day: the 15th gives "1". An invalid date formats as an empty
        // string and adds nothing.
        case PrintOp::Date:
            at(k, overprint::Read<QDate>(r, item.Source).toString(QStringLiteral("dd")).left(1));
            break;
        case PrintOp::Year:
            at(k, QString::number(overprint::Read<int>(r, item.Source)).left(1));
            break;
        // Padded with a zero to two digits before the first is taken: 7 becomes "07" and gives
        // "0", while 11 gives "1".
        case PrintOp::TwoDigits:
            at(k, QStringLiteral("%1")
                      .arg(overprint::Read<int>(r, item.Source), 2, 10, QLatin1Char('0'))
                      .left(1));
            break;
        case PrintOp::Cross:
            if (overprint::Read<bool>(r, item.Source))
                at(k, QStringLiteral("X"));
            break;
        // Without this an item with a new operation would go unchecked and the test would still
        // pass.
        default:
            ADD_FAILURE() << "an operation this test does not know, at record " << k;
        }
    }
    return all;
}

void ExpectAt(const std::vector<Word>& words, const Expected& e) {
    constexpr double Tolerance = 0.1;
    // Text and place must match in the same word. The same text may stand at several places, such
    // as the two equal addresses of PIT-11, so finding the text alone would prove nothing.
    const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        const bool text = e.EndsAtX ? w.Text.endsWith(e.Text) : w.Text.startsWith(e.Text);
        return text && std::abs((e.EndsAtX ? w.Right : w.Left) - e.X) <= Tolerance &&
               std::abs(w.Top - e.Y) <= Tolerance;
    });
    if (found != words.end())
        return;
    // On failure, lists each word containing the text with its left and right edges and its top,
    // which shows whether it was shifted or not printed.
    std::ostringstream near;
    for (const Word& w : words)
        if (w.Text.contains(e.Text))
            near << " \"" << w.Text.toStdString() << "\" " << w.Left << '-' << w.Right << '/' << w.Top;
    ADD_FAILURE() << "record " << e.Item << ": " << e.Text.toStdString() << " not at " << e.X << "/" << e.Y
                  << "; found:" << near.str();
}

class Pit8APdfTest : public DmFixture {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        DmFixture::SetUp();
        // Created once the base fixture is up and released in TearDown before the base is taken
        // down. The tests fill the current records only in between.
        records_ = std::make_unique<CurrentRecords>();
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // A printable area that does not begin at the corner of the sheet (above PIT-13's
        // NIP, which would otherwise be raised to the printable area's top edge).
        printer.setPageMargins(QMarginsF(6, 3, 6, 6), QPageLayout::Millimeter);
    }
    void TearDown() override {
        records_.reset();
        DmFixture::TearDown();
    }

    // Prints each page of the form into its own PDF and checks every item on it.
    template <class R>
    void ExpectEveryItemAtItsPoint(const R& r, WspTable table, std::span<const PrintItem<R>> (*items)(int),
                                   std::initializer_list<void (*)()> pages) {
        // Counts from 1, because it is also the page number handed to items; the page functions
        // must be listed in that order.
        int n = 0;
        for (void (*page)() : pages) {
            ++n;
            SCOPED_TRACE(testing::Message() << "page " << n);
            const QString pdf = dir_.filePath(QStringLiteral("page%1.pdf").arg(n));
            // Set before the page function runs, which takes no argument and prints to the current
            // printer. A file for each page keeps a word of one page from satisfying an
            // expectation of another.
            CurrentPrinter().setOutputFileName(pdf);
            page();
            const std::vector<Word> words = pdf_reading::WordsOf(pdf);
            const std::vector<Expected> expected = ExpectedOf(r, table, items(n));
            // With no expectations the loop below would pass without checking anything.
            EXPECT_FALSE(expected.empty());
            for (const Expected& e : expected)
                ExpectAt(words, e);
        }
    }

private:
    // Removed with its files when the fixture of each test is destroyed, so the tests can use the
    // same file names.
    QTemporaryDir dir_;
    std::unique_ptr<CurrentRecords> records_;
};

// Distinct amounts, each with grosze, so that the two formats of PIT-8A tell apart.
template <class R> void FillAmounts(R& r, int first, int last) {
    // The record number stands in both the thousands and the last group: record 19 gets 19 019
    // zloty, record 20 gets 20 020. LastGroup keeps only the end of the amount, so without the
    // added k the records would look alike there.
    for (int k = first; k <= last; ++k)
        r.Slot(k) = Currency::FromRaw((1000LL * k + k) * Currency::Scale + 3700);
}

// The ten parts of an address, each a different first word.
QStringList Address() {
    return {QStringLiteral("Polska"),  QStringLiteral("Łódzkie"),  QStringLiteral("Zgierski"),
            QStringLiteral("Ozorków"), QStringLiteral("Źródlana"), QStringLiteral("12a"),
            QStringLiteral("7"),       QStringLiteral("Śladków"),  QStringLiteral("95-035"),
            QStringLiteral("Żychlin")};
}

TEST_F(Pit8APdfTest, Pit8AEveryItemLiesAtItsPoint) {
    TPit8A& r = *CurrentPit8A;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 7;
    r.Rok = 2006;
    r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    // Both boxes are set because a Cross item whose member is false gives no expectation.
    r.P7_1 = r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Zakład Usług"), QStringLiteral("Różnych sp. z o.o.")};
    // Pairs member i with part i of Address: P9 gets "Polska" and P18 "Żychlin". The order of the
    // two lists must agree.
    QString* address[] = {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    for (int i = 0; i < 10; ++i)
        *address[i] = Address()[i];
    // Must come before the loop over the rates, which overwrites some of these slots; the other
    // way round the rates would become five-digit amounts. Rate record 20, for example, would be
    // 10 plus the fraction.
    FillAmounts(r, 19, 53);
    // Rates of a few percent, which fit between the base and the tax.
    for (const Pit8ARow& row : Pit8ARows)
        if (row.Rate != 0)
            r.Slot(row.Rate) = Currency::FromRaw(row.Rate * Currency::Scale / 2 + 3700);
    r.P54 = QStringLiteral("Michał");
    r.P55 = QStringLiteral("Kowalczyk");
    ExpectEveryItemAtItsPoint<TPit8A>(r, Pit8AWsp, Pit8APageItems, {PrintPit8APage1, PrintPit8APage2});
}

TEST_F(Pit8APdfTest, Pit11EveryItemLiesAtItsPoint) {
    TPit11& r = *CurrentPit11;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P4 = QDate(2006, 1, 1);
    r.P5 = QDate(2006, 12, 31);
    r.P6 = QStringLiteral("Urząd Skarbowy w Tarnowie");
    r.P7_1 = r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Przedsiębiorstwo Handlowe")};
    QString* payer[] = {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    QString* taxpayer[] = {&r.P23, &r.P24, &r.P25, &r.P26, &r.P27, &r.P28, &r.P29, &r.P30, &r.P31, &r.P32};
    // Payer and taxpayer get the same address, so only the place tells their words apart.
    for (int i = 0; i < 10; ++i) {
        *payer[i] = Address()[i];
        *taxpayer[i] = Address()[i];
    }
    r.P19 = QStringLiteral("871-100-22-33");
    r.P20 = QStringLiteral("Żółkiewska");
    r.P21 = QStringLiteral("Anna");
    r.P22 = QDate(1970, 3, 15);
    r.P33_1 = r.P33_2 = r.P33_3 = r.P33_4 = true;
    FillAmounts(r, 34, 78);
    r.P79_1 = r.P79_2 = true;
    r.P80 = QStringLiteral("Jan");
    r.P81 = QStringLiteral("Nowak");
    ExpectEveryItemAtItsPoint<TPit11>(r, Pit11Wsp, Pit11PageItems, {PrintPit11_12Page1, PrintPit11_12Page2});
}

TEST_F(Pit8APdfTest, Pit13EveryItemLiesAtItsPoint) {
    TPit13& r = *CurrentPit13;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 11;
    r.Rok = 2006;
    r.P6 = QStringLiteral("Drugi Urząd Skarbowy");
    r.Nazwisko = QStringLiteral("Ćwiklińska");
    r.Imie = QStringLiteral("Ewa");
    r.DataUr = QDate(1965, 9, 30);
    // The address begins at P10 here, one position later than in PIT-8A.
    QString* address[] = {&r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18, &r.P19};
    for (int i = 0; i < 10; ++i)
        *address[i] = Address()[i];
    FillAmounts(r, 20, 42);
    // Two lines in each list, of which the first is checked: "DE/123/06" here and "12-05-2006" in
    // P38.
    r.P37 = QStringList{QStringLiteral("DE/123/06"), QStringLiteral("DE/456/06")};
    r.P38 = QStringList{QStringLiteral("12-05-2006"), QStringLiteral("30-06-2006")};
    r.P43 = QDate(2006, 12, 20);
    ExpectEveryItemAtItsPoint<TPit13>(r, Pit13Wsp, Pit13PageItems, {PrintPit13Page1, PrintPit13Page2});
}

} // namespace

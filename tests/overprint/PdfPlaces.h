#pragma once

// A filled declaration printed through the real printer into a PDF file and read back with
// pdftotext: every item of a page that prints something must begin (texts, boxes, dates,
// crosses) or end (amounts) within a tenth of a millimetre of its table record, on the
// record's line, whatever the printer's unprintable margin. The word expected is derived
// from the item and the record: the first word of a text in capitals, the first character
// of a row of boxes, the last group of an amount.

#include "RecordingCanvas.h"
#include "core/PrintSettings.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "support/PdfReading.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <sstream>

class OverprintPdfFixture : public DmFixture {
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

    std::vector<pdf_reading::Word> PrintToPdf(void (*page)(), const QString& name) {
        const QString pdf = dir_.filePath(name);
        CurrentPrinter().setOutputFileName(pdf);
        page();
        EXPECT_TRUE(QFile::exists(pdf));
        return pdf_reading::WordsOf(pdf);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<CurrentRecords> records_;
};

namespace pdf_places {

struct Expected {
    QString Text;
    double X, Y;
    bool EndsAtX = false;
};

inline QString FirstWord(const QString& s) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    const QStringList words = TPrn::UpperCased(s).split(blanks, Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.front();
}

inline QString LastWord(const QString& s) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    const QStringList words = s.split(blanks, Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.back();
}

// What item prints of record r, one expectation per place; none when it prints nothing.
template <class R> std::vector<Expected> ExpectedOf(const R& r, const PrintItem<R>& item, WspTable table) {
    using overprint::Read;
    std::vector<Expected> out;
    const auto at = [&](int k, const QString& text, bool right = false) {
        if (!text.isEmpty())
            out.push_back({text, table[k].X, table[k].Y, right});
    };
    switch (item.Op) {
    case PrintOp::Amounts:
        if constexpr (HoldsAmounts<R>) {
            for (int k = item.K; k <= item.Last; ++k)
                if (r.PrintCheck(static_cast<unsigned>(k)))
                    at(k, LastWord(item.Format(r.GetValue(static_cast<unsigned>(k)))), true);
        }
        break;
    case PrintOp::Text:
        at(item.K, FirstWord(Read<QString>(r, item.Source)));
        break;
    case PrintOp::Lines: {
        const QStringList lines = Read<QStringList>(r, item.Source);
        at(item.K, lines.isEmpty() ? QString() : FirstWord(lines.front()));
        break;
    }
    case PrintOp::Spaced13:
    case PrintOp::Cells14:
    case PrintOp::Cells11:
    case PrintOp::Cells5:
        at(item.K, Read<QString>(r, item.Source).left(1));
        break;
    case PrintOp::Spaced:
        at(item.K, TPrn::UpperCased(Read<QString>(r, item.Source).left(1)));
        break;
    case PrintOp::Nip3223:
    case PrintOp::Nip3322: {
        const QString digits = TPrn::DigitsOnly(Read<QString>(r, item.Source));
        at(item.K, digits.size() == 10 ? digits.left(1) : QString());
        break;
    }
    case PrintOp::Regon:
        at(item.K, TPrn::DigitsOnly(Read<QString>(r, item.Source)).left(1));
        break;
    case PrintOp::TwoDigits: {
        const int n = Read<int>(r, item.Source);
        at(item.K, n >= 0 && n <= 99 ? QString::number(n / 10) : QString());
        break;
    }
    case PrintOp::Date: {
        const QDate d = Read<QDate>(r, item.Source);
        at(item.K, d.isValid() ? d.toString(QStringLiteral("dd")).left(1) : QString());
        break;
    }
    case PrintOp::Cross:
        at(item.K, Read<bool>(r, item.Source) ? QStringLiteral("X") : QString());
        break;
    default:
        ADD_FAILURE() << "no expectation for the operation of record " << item.K;
    }
    return out;
}

// Every place the page's items print lies within 0.1 mm of its record; the sample must
// fill every item, so that none goes unchecked.
template <class R>
void ExpectEveryItemAtItsPlace(const std::vector<pdf_reading::Word>& words, const R& r,
                               std::span<const PrintItem<R>> items, WspTable table) {
    constexpr double Tolerance = 0.1;
    for (const PrintItem<R>& item : items) {
        const std::vector<Expected> expected = ExpectedOf(r, item, table);
        EXPECT_FALSE(expected.empty()) << "the sample prints nothing at record " << item.K;
        for (const Expected& e : expected) {
            const bool found = std::any_of(words.begin(), words.end(), [&](const pdf_reading::Word& w) {
                return w.Text == e.Text && std::abs((e.EndsAtX ? w.Right : w.Left) - e.X) <= Tolerance &&
                       std::abs(w.Top - e.Y) <= Tolerance;
            });
            if (found)
                continue;
            std::ostringstream near;
            for (const pdf_reading::Word& w : words)
                if (w.Text == e.Text)
                    near << ' ' << w.Left << '-' << w.Right << '/' << w.Top;
            ADD_FAILURE() << "record " << item.K << ": " << e.Text.toStdString() << " not at " << e.X << '/'
                          << e.Y << "; found at:" << near.str();
        }
    }
}

} // namespace pdf_places

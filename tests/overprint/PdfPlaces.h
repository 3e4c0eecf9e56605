#pragma once

// A filled declaration printed through the real printer into a PDF file and read back with
// pdftotext: every item of a page that prints something must begin (texts, boxes, dates,
// crosses) or end (amounts, counts) within a tenth of a millimetre of its table record (a
// value beside its record that far to the right; a derived point at the y of the record it
// names), on the record's line, whatever the printer's unprintable margin. The word
// expected is derived from the item and the record: the first word of a text in capitals,
// the first character of a row of boxes, the last group of an amount.

#include "overprint/OverprintPage.h"
#include "support/PdfFixture.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <span>
#include <sstream>
#include <vector>

namespace pdf_places {

struct Expected {
    QString Text;
    double X, Y;
    bool EndsAtX = false;
    int Record = 0; // the item's table record, for the message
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
    if (item.When && !item.When(r))
        return out;
    const double x = table[item.K].X + item.Dx;
    const double y = item.KY ? table[item.KY].Y + item.Dy : table[item.K].Y;
    const auto at = [&](const QString& text, bool right = false) {
        if (!text.isEmpty())
            out.push_back({text, x, y, right, item.K});
    };
    switch (item.Op) {
    case PrintOp::Amounts:
        if constexpr (HoldsAmounts<R>) {
            for (int k = item.K; k <= item.Last; ++k)
                if ((!item.Takes || item.Takes(k)) && r.PrintCheck(static_cast<unsigned>(k))) {
                    const QString last = LastWord(item.Format(r.GetValue(static_cast<unsigned>(k))));
                    if (!last.isEmpty())
                        out.push_back({last, table[k].X, table[k].Y, true, k});
                }
        }
        break;
    case PrintOp::Count:
        if constexpr (HoldsAmounts<R>) {
            if (r.PrintCheck(static_cast<unsigned>(item.K)))
                at(QString::number(Read<int>(r, item.Source)), true);
        }
        break;
    case PrintOp::Text:
        at(FirstWord(Read<QString>(r, item.Source)));
        break;
    case PrintOp::Lines: {
        const QStringList lines = Read<QStringList>(r, item.Source);
        at(lines.isEmpty() ? QString() : FirstWord(lines.front()));
        break;
    }
    case PrintOp::Spaced13:
    case PrintOp::Cells14:
    case PrintOp::Cells11:
    case PrintOp::Cells5:
        at(Read<QString>(r, item.Source).left(1));
        break;
    case PrintOp::Spaced:
        at(TPrn::UpperCased(Read<QString>(r, item.Source).left(1)));
        break;
    case PrintOp::Nip3223:
    case PrintOp::Nip3322: {
        const QString digits = TPrn::DigitsOnly(Read<QString>(r, item.Source));
        at(digits.size() == 10 ? digits.left(1) : QString());
        break;
    }
    case PrintOp::Regon:
        at(TPrn::DigitsOnly(Read<QString>(r, item.Source)).left(1));
        break;
    case PrintOp::Year:
        at(QString::number(Read<int>(r, item.Source)).left(1));
        break;
    case PrintOp::TwoDigits: {
        const int n = Read<int>(r, item.Source);
        at(n >= 0 && n <= 99 ? QString::number(n / 10) : QString());
        break;
    }
    case PrintOp::Date: {
        const QDate d = Read<QDate>(r, item.Source);
        at(d.isValid() ? d.toString(QStringLiteral("dd")).left(1) : QString());
        break;
    }
    case PrintOp::Cross:
        at(Read<bool>(r, item.Source) ? QStringLiteral("X") : QString());
        break;
    }
    return out;
}

// What every item of a page prints of record r. Each item must print something, so that
// none goes unchecked.
template <class R>
std::vector<Expected> ExpectedOfPage(const R& r, std::span<const PrintItem<R>> items, WspTable table) {
    std::vector<Expected> all;
    for (const PrintItem<R>& item : items) {
        const std::vector<Expected> expected = ExpectedOf(r, item, table);
        EXPECT_FALSE(expected.empty()) << "the sample prints nothing at record " << item.K;
        all.insert(all.end(), expected.begin(), expected.end());
    }
    return all;
}

// Every expected word lies within 0.1 mm of its place.
inline void ExpectEveryWordAtItsPlace(const std::vector<pdf_reading::Word>& words,
                                      const std::vector<Expected>& expected) {
    constexpr double Tolerance = 0.1;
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
        ADD_FAILURE() << "record " << e.Record << ": " << e.Text.toStdString() << " not at " << e.X << '/'
                      << e.Y << "; found at:" << near.str();
    }
}

inline void ExpectAt(const std::vector<pdf_reading::Word>& words, const Expected& expected) {
    ExpectEveryWordAtItsPlace(words, {expected});
}

} // namespace pdf_places

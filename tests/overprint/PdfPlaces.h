#pragma once

// A filled declaration printed through the real printer into a PDF file and read back with
// pdftotext: every item of a page that prints something must begin (texts, boxes, dates,
// crosses) or end (amounts, counts) within a tenth of a millimetre of its table record (a
// value beside its record that far to the right; a derived point at the y of the record it
// names), on the record's line, whatever the printer's unprintable margin. The word
// expected is derived from the item and the record: the first word of a text in capitals,
// the first character of a row of boxes, the last group of an amount.
//
// A text, lines or a date printed at the record of a position is expected to be the value
// of the member the record's field table gives that position (its own value), not of the
// member the item names: an item printing another member there fails. Filled with values
// of their own (OwnValues), each text is then found once on its page, so that a member
// printed at two places fails too.

#include "overprint/OverprintPage.h"
#include "records/RecordEngine.h"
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
    int Record = 0;    // the item's table record, for the message
    bool Once = false; // a text of its own, printed nowhere else on the page
    double Rise = 0;   // how far above its place it may stand: a list rising in its box
};

// The field of record R that the form places at position k and that holds a text, lines or
// a date; null when none.
template <class R> const FieldEntry<R>* FieldAt(int k) {
    for (const FieldEntry<R>& f : R::Fields()) {
        const std::size_t held = record::HeldType(f);
        if (f.Kind != ValueKind::Logiczne && held >= 2 && held <= 4 && FieldPosition(f) == k)
            return &f;
    }
    return nullptr;
}

// The member an item at its own position's record should print: the field of that position
// holding the item's kind of value (a date for a date, a text or lines for a text); null for
// an item beside a position or at a derived point, and where the record has no such field.
template <class R> const FieldEntry<R>* OwnFieldOf(const PrintItem<R>& item) {
    if (item.Dx != 0 || item.KY != 0 ||
        (item.Op != PrintOp::Text && item.Op != PrintOp::Lines && item.Op != PrintOp::Date))
        return nullptr;
    const FieldEntry<R>* f = FieldAt<R>(item.K);
    if (f == nullptr || (record::HeldType(*f) == 4) != (item.Op == PrintOp::Date))
        return nullptr;
    return f;
}

// A text of the member's own: "ż<position>w", or for a member without a position one made
// from its place in the field table; lines are that text and a second line.
template <class R> QString OwnText(const FieldEntry<R>& f) {
    const int position = FieldPosition(f);
    return QStringLiteral("ż%1w").arg(position != 0 ? position
                                                    : 500 + static_cast<int>(&f - R::Fields().data()));
}

// Gives every member the items print as texts, lines or dates at their positions, and every
// text member an item names, a value of its own, derived from the member.
template <class R> void OwnValues(R& r, std::span<const PrintItem<R>> items) {
    const auto own = [&r](const FieldEntry<R>& f) {
        const int position = FieldPosition(f);
        switch (record::HeldType(f)) {
        case 2:
            record::Ref<QString>(r, f) = OwnText(f);
            break;
        case 3:
            record::Ref<QStringList>(r, f) = QStringList{OwnText(f), QStringLiteral("druga")};
            break;
        case 4:
            record::Ref<QDate>(r, f) = QDate(2006, 1 + position % 12, 10 + position % 19);
            break;
        default:
            break;
        }
    };
    for (const PrintItem<R>& item : items) {
        if (const FieldEntry<R>* f = OwnFieldOf(item))
            own(*f);
        if (item.Op != PrintOp::Text && item.Op != PrintOp::Lines)
            continue;
        for (const FieldEntry<R>& f : R::Fields())
            if (const auto s = std::get_if<QString R::*>(&item.Source);
                s && std::holds_alternative<QString R::*>(f.Member) && std::get<QString R::*>(f.Member) == *s)
                own(f);
            else if (const auto l = std::get_if<QStringList R::*>(&item.Source);
                     l && std::holds_alternative<QStringList R::*>(f.Member) &&
                     std::get<QStringList R::*>(f.Member) == *l)
                own(f);
    }
}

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
            out.push_back({text, x, y, right, item.K, false, item.Box.Above});
    };
    if (const FieldEntry<R>* f = OwnFieldOf(item)) {
        // The value of the position's own member, whatever member the item names.
        switch (record::HeldType(*f)) {
        case 2:
            at(FirstWord(record::Ref<QString>(r, *f)));
            break;
        case 3: {
            const QStringList& lines = record::Ref<QStringList>(r, *f);
            at(lines.isEmpty() ? QString() : FirstWord(lines.front()));
            break;
        }
        default: {
            const QDate& d = record::Ref<QDate>(r, *f);
            at(d.isValid() ? d.toString(QStringLiteral("dd")).left(1) : QString());
            break;
        }
        }
        if (!out.empty() && item.Op != PrintOp::Date)
            out.back().Once = true;
        return out;
    }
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

// Every expected word lies within 0.1 mm of its place; a text of its own is on the page once.
inline void ExpectEveryWordAtItsPlace(const std::vector<pdf_reading::Word>& words,
                                      const std::vector<Expected>& expected) {
    constexpr double Tolerance = 0.1;
    for (const Expected& e : expected) {
        if (e.Once) {
            const auto times = std::ranges::count_if(words, [&](const pdf_reading::Word& w) {
                return w.Text.compare(e.Text, Qt::CaseInsensitive) == 0;
            });
            EXPECT_LE(times, 1) << "record " << e.Record << ": " << e.Text.toStdString() << " printed "
                                << times << " times on the page";
        }
        const bool found = std::any_of(words.begin(), words.end(), [&](const pdf_reading::Word& w) {
            // A text of its own prints as stored or in capitals, as its item writes it.
            const bool same = e.Once ? w.Text.compare(e.Text, Qt::CaseInsensitive) == 0 : w.Text == e.Text;
            return same && std::abs((e.EndsAtX ? w.Right : w.Left) - e.X) <= Tolerance &&
                   w.Top - e.Y <= Tolerance && e.Y - w.Top <= e.Rise + Tolerance;
        });
        if (found)
            continue;
        std::ostringstream near;
        for (const pdf_reading::Word& w : words)
            if (w.Text.compare(e.Text, Qt::CaseInsensitive) == 0)
                near << ' ' << w.Left << '-' << w.Right << '/' << w.Top;
        ADD_FAILURE() << "record " << e.Record << ": " << e.Text.toStdString() << " not at " << e.X << '/'
                      << e.Y << "; found at:" << near.str();
    }
}

inline void ExpectAt(const std::vector<pdf_reading::Word>& words, const Expected& expected) {
    ExpectEveryWordAtItsPlace(words, {expected});
}

} // namespace pdf_places

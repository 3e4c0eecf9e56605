#pragma once

// A row of the overprint's forms table filled from its pages' items: every record member an
// item prints is given a value that prints, derived from the member (its position, from the
// record's field table, or the item's record for a member the table does not place), so
// that a member printed at another position's place does not pass. Texts are "ż<n>w"
// (their capitals carry a Polish letter), lists that and a second line, boxed numbers
// digits beginning with a digit of n, dates a day of their own, a year 2006, a month 7,
// other two-digit numbers and counts n, boxes set, and each amount position n 1001·n zloty
// 37 grosze (its last group of digits is n, in zloty and grosze or whole). What an item
// derives through a function of its own (a name joined from lines, a row of a grid) a row
// fills beside.

#include "PdfForms.h"

#include <functional>
#include <span>
#include <variant>

namespace pdf_fill {

// Digits in the boxes of op: their count as the form has them, the first from record k.
inline QString Digits(PrintOp op, int k) {
    const qsizetype n = op == PrintOp::Cells11   ? 11
                        : op == PrintOp::Cells5  ? 5
                        : op == PrintOp::Cells14 ? 14
                        : op == PrintOp::Regon   ? 9
                                                 : 10;
    return (QString::number(k % 9 + 1) + QStringLiteral("2345678901234")).left(n);
}

inline QString TextOf(const PrintOp op, int k) {
    switch (op) {
    case PrintOp::Spaced13:
        return QString::number(k % 9 + 1) + QStringLiteral("26-000-12-46");
    case PrintOp::Cells14:
    case PrintOp::Cells11:
    case PrintOp::Cells5:
    case PrintOp::Nip3223:
    case PrintOp::Nip3322:
    case PrintOp::Regon:
        return Digits(op, k);
    default:
        return QStringLiteral("ż%1w").arg(k);
    }
}

inline int NumberOf(PrintOp op, int k) {
    if (op == PrintOp::Year)
        return 2006;
    if (op == PrintOp::TwoDigits)
        return k < 10 ? 7 : k % 100;
    return k;
}

inline Currency AmountOf(int n) {
    return Currency::FromRaw((1000LL * n + n) * Currency::Scale + 3700);
}

template <class R> void FillItems(R& r, std::span<const PrintItem<R>> items) {
    for (const PrintItem<R>& item : items) {
        // The number a member's values are made from: the position the item prints.
        const int k = item.Op == PrintOp::Amounts ? item.K : overprint::PositionOf(item);
        if (item.Op == PrintOp::Amounts) {
            if constexpr (requires { r.Slot(k); }) {
                for (int n = item.K; n <= item.Last; ++n)
                    if (!item.Takes || item.Takes(n))
                        r.Slot(n) = AmountOf(n);
            }
        } else if (auto s = std::get_if<QString R::*>(&item.Source))
            r.** s = TextOf(item.Op, k);
        else if (auto l = std::get_if<QStringList R::*>(&item.Source))
            r.** l = QStringList{TextOf(item.Op, k), QStringLiteral("druga")};
        else if (auto d = std::get_if<QDate R::*>(&item.Source))
            r.** d = QDate(2006, 1 + k % 12, 10 + k % 19);
        else if (auto n = std::get_if<int R::*>(&item.Source))
            r.** n = NumberOf(item.Op, k);
        else if (auto b = std::get_if<bool R::*>(&item.Source))
            r.** b = true;
    }
}

// A fill of an edition's current record from its overprint's items, then `beside` for what
// the items reach through functions of their own.
template <class R>
std::function<void(R&)> FromItems(const Printout<R>& printout, void (*beside)(R&) = nullptr) {
    return [printout, beside](R& r) {
        for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page)
            FillItems<R>(r, printout.Items(page));
        if (beside)
            beside(r);
    };
}

} // namespace pdf_fill

// PCC-1, PCC-2, CIT-2 and IFT-1 in the overprint's forms table, each edition taken from the
// table of editions. The PCC forms have a distinct value in every member an item prints (a
// short text "ż<k>a" in small letters, a list of two lines, a date, the count 7, a set box),
// every row of PCC-1's part F.1 and every amount of its part F.2 given. CIT-2 and IFT-1 have
// the reports' samples, with both boxes of position 7 set and every amount and row given,
// the values distinct so that a place taken by another position's value does not pass.

#include "../../../tools/reportshots/Cit2Sample.h"
#include "../../../tools/reportshots/Ift1Sample.h"
#include "../PdfForms.h"
#include "shell/EditionsPccCitIft.h"

using declaration_forms::EditionRow;

namespace {

template <class R> void FillItems(R& r, std::span<const PrintItem<R>> items) {
    for (const PrintItem<R>& item : items) {
        const int k = item.K;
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

// Every item of every page of the edition's printout, then PCC-1's rows and amounts.
template <class Self> void FillForm(Pcc1Form<Self>& form, const Printout<Self>& printout) {
    Self& r = static_cast<Self&>(form);
    for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page)
        FillItems<Self>(r, printout.Items(page));
    r.BeginLoad();
    for (int row = 0; row < Self::Wierszy; ++row) {
        r.SetValue(42 + 3 * row, Currency::FromZloty(12345 * (row + 1)));
        r.SetValue(43 + 3 * row, Currency::FromZloty(row + 1));
    }
    for (int k = 65; k <= 70; ++k)
        r.SetValue(k, Currency::FromZloty(1000 * (k - 60)));
    r.SetValue(73, Currency::FromZloty(77));
    r.EndLoad();
}

template <class Self> void FillForm(Pcc2Form<Self>& form, const Printout<Self>& printout) {
    Self& r = static_cast<Self&>(form);
    for (int page = 1; page <= static_cast<int>(printout.Pages.size()); ++page)
        FillItems<Self>(r, printout.Items(page));
    r.SetValue(29, Currency::FromZloty(1234567));
    r.SetValue(30, Currency::FromZloty(4321));
}

// Every CIT-2 edition from the same sample.
template <class Self> void FillForm(Cit2Form<Self>& r, const Printout<Self>&) {
    FillCit2Sample(r);
    r.P7_2 = true;
    r.P50 = 3;
    r.P52 = 45;
    for (int k = 19; k <= 48; ++k)
        r.Slot(k) = Currency::FromRaw(std::int64_t{1000000 + k * 1010101} * 100);
}

// The sample is of edition 5 (TIft1) alone.
void FillForm(TIft1& r, const Printout<TIft1>&) {
    FillIft1Sample(r);
    r.P7_2 = true;
    for (int row = 0; row < TIft1::Wierszy; ++row) {
        const unsigned first = 33 + 4 * static_cast<unsigned>(row);
        r.SetValue(first, Currency::FromZloty(1000 + row * 111));
        r.SetValue(first + 1, Currency::FromZloty(20000 + row * 1111));
        r.SetValue(first + 2, Currency::FromZloty(10 + row));
    }
}

template <class Screen, class R, KeyOrder Keys> PdfOwn<R> Own(const EditionRow<Screen, R, Keys>& row) {
    PdfOwn<R> own{.Fill = [printout = row.Overprint](R& r) { FillForm(r, printout); }};
    if (row.Kind == Kind::Pcc1 || row.Kind == Kind::Pcc2)
        own.Margins = QMarginsF(5, 7, 5, 5);
    if (row.Kind == Kind::Pcc2)
        own.Count = 33; // 30 items and the three amounts
    return own;
}

} // namespace

std::vector<PdfForm> PccCitIftPdfForms() {
    return PdfFormsOf([](auto visit) { declaration_forms::PccCitIftRows(visit); },
                      [](const auto& row) { return Own(row); });
}

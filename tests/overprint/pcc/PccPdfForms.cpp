// PCC-1 and PCC-2 in the overprint's forms table: a distinct value in every member an item
// prints (a short text "ż<k>a" in small letters, a list of two lines, a date, the count 7,
// a set box), every row of PCC-1's part F.1 and every amount of its part F.2 given.

#include "../PdfForms.h"
#include "overprint/pcc/PccPrintouts.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/FPcc2Wsp.h"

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

} // namespace

std::vector<PdfForm> PccPdfForms() {
    constexpr QMarginsF margins(5, 7, 5, 5);
    PdfForm pcc1{"PCC-1",
                 [] {
                     TPcc1& r = *CurrentPcc1;
                     for (int page = 1; page <= 4; ++page)
                         FillItems<TPcc1>(r, Pcc1Printout.Items(page));
                     r.BeginLoad();
                     for (int row = 0; row < TPcc1::Wierszy; ++row) {
                         r.SetValue(42 + 3 * row, Currency::FromZloty(12345 * (row + 1)));
                         r.SetValue(43 + 3 * row, Currency::FromZloty(row + 1));
                     }
                     for (int k = 65; k <= 70; ++k)
                         r.SetValue(k, Currency::FromZloty(1000 * (k - 60)));
                     r.SetValue(73, Currency::FromZloty(77));
                     r.EndLoad();
                 },
                 {},
                 margins};
    void (*const pages[])() = {Pcc1Printout.Pages[0], Pcc1Printout.Pages[1], Pcc1Printout.Pages[2],
                               Pcc1Printout.Pages[3]};
    for (int page = 1; page <= 4; ++page)
        pcc1.Pages.push_back(
            PdfPageOf<TPcc1>(CurrentPcc1, Pcc1Wsp, pages[page - 1], Pcc1Printout.Items(page)));
    return {
        std::move(pcc1),
        {"PCC-2",
         [] {
             TPCC2& r = *CurrentPCC2;
             FillItems<TPCC2>(r, Pcc2Printout.Items(1));
             r.SetValue(29, Currency::FromZloty(1234567));
             r.SetValue(30, Currency::FromZloty(4321));
         },
         // 30 items and the three amounts.
         {PdfPageOf<TPCC2>(CurrentPCC2, Pcc2Wsp, Pcc2Printout.Pages[0], Pcc2Printout.Items(1), 33)},
         margins},
    };
}

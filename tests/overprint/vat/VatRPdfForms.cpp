// VAT-R (both pages), VAT-R/UE and VAT-Z in the overprint's forms table: every member an
// item reads given a value that prints (texts "Q<record>W", the NIP, a date, a month 7, a
// year 2006, a set box).

#include "../PdfForms.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"

namespace {

template <class R> void FillItems(R& r, std::span<const PrintItem<R>> items) {
    for (const PrintItem<R>& item : items) {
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
}

template <class R>
PdfForm VatRRow(const char* name, R* const& current, WspTable table,
                std::initializer_list<std::pair<void (*)(), std::span<const PrintItem<R>>>> pages) {
    std::vector<std::span<const PrintItem<R>>> items;
    for (const auto& page : pages)
        items.push_back(page.second);
    PdfForm form{name,
                 [&current, items] {
                     for (const auto& page : items)
                         FillItems(*current, page);
                 },
                 {}};
    for (const auto& [print, its] : pages)
        form.Pages.push_back(PdfPageOf<R>(current, table, print, its));
    return form;
}

} // namespace

std::vector<PdfForm> VatRPdfForms() {
    return {
        VatRRow<TVatR>("VAT-R", CurrentVatR, VatRWsp,
                       {{&PrintVatRPage1, VatRPage1Items()}, {&PrintVatRPage2, VatRPage2Items()}}),
        VatRRow<TVatRUE>("VAT-R/UE", CurrentVatRUE, VatRUEWsp, {{&PrintVatRUEPage1, VatRUEPage1Items()}}),
        VatRRow<TVatZ_4>("VAT-Z", CurrentVatZ_4, VatZ_4Wsp, {{&PrintVatZ_4Page1, VatZ_4Page1Items()}}),
    };
}

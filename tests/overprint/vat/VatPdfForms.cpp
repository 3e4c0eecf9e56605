// The VAT forms in the overprint's forms table, each edition taken from the table of
// editions, every member an item reads filled from the items themselves; VAT-UE and its
// sheets VAT-UE/A and VAT-UE/B besides with the quarter 3, the sheet number 7, and every
// row of the grid given a code, a number and a mark of its own.

#include "../PdfFill.h"
#include "shell/EditionsVat.h"

using declaration_forms::EditionRow;

namespace {

// Row k: the code's first letter and the number name the row.
template <class R> void FillRows(R& r) {
    for (int k = 0; k < R::Wierszy; ++k)
        r.Wiersze[std::size_t(k)] = {QString(QChar(u'a' + k % 26)) + u'ę', QStringLiteral("n%1x").arg(k),
                                     true};
}

void Beside(TVatUE& r) {
    r.Mies = 3;
    FillRows(r);
}

void Beside(TVatUEA& r) {
    r.Mies = 3;
    r.P6 = 7;
    FillRows(r);
}

template <class Screen, class R, KeyOrder Keys> PdfOwn<R> Own(const EditionRow<Screen, R, Keys>& row) {
    PdfOwn<R> own{.Fill = pdf_fill::FromItems(row.Overprint)};
    if constexpr (requires(R & r) { Beside(r); })
        own.Fill = pdf_fill::FromItems(row.Overprint, static_cast<void (*)(R&)>(&Beside));
    // The VAT-UE/B sheet is a VAT-UE/A sheet of a current record of its own.
    if constexpr (std::is_same_v<R, TVatUEA>)
        if (row.Kind == Kind::VatUEB)
            own.Current = []() -> R* { return CurrentVatUEB; };
    return own;
}

} // namespace

std::vector<PdfForm> VatPdfForms() {
    return PdfFormsOf([](auto visit) { declaration_forms::VatRows(visit); },
                      [](const auto& row) { return Own(row); });
}

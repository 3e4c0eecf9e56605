/*
 * Describes the one-page window of the VAT-R/UE attachment. Description creates it with
 * StoreMode::BeforeVerify and sets the painted kinds, and Page1 adds the number at the top and
 * sections A and B. Boxes go to the record through setters, texts and dates through member
 * pointers.
 */
#include "VatScreens.h"
#include "VatSheetHead.h"
#include "sheets/vat/FVatRUECaptions.h"

namespace {

using R = TVatRUE;
using C = ScreenCells<R>;
const SheetCells<R> Sheet{VatRUEScreenCaptions, VatRUEHeadings, VatRUETexts};

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({Sheet.Text(1, &R::P1)
                 .Named(QStringLiteral("FNip"))
                 .Masked(QStringLiteral("#############;1;_"))
                 .Span(6),
             C::Note(vat_sheet::Lines(Sheet, {"symbol", "title", "attachment"})).Span(6)});

    SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
    a.Row({C::Note(Sheet.Heading("A.1.")).Span(12)});
    a.Row({Sheet.Boxes(2, &R::SetRodzajPodatnika, 2).Span(12)});
    a.Row({Sheet.Text(3, &R::P3).Named(QStringLiteral("FNazwa")).Span(12)});

    SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
    // A group of boxes and the date belonging to it share a row and have neighbouring positions: 4
    // with 5, then 6 with 7. Position 8 has no date and takes the full width.
    b.Row({Sheet.Boxes(4, &R::SetRejestracja).Vertical().Span(8), Sheet.Date(5, &R::P5).Span(4)});
    b.Row({Sheet.Boxes(6, &R::SetZakonczenie).Vertical().Span(8), Sheet.Date(7, &R::P7).Span(4)});
    b.Row({Sheet.Boxes(8, &R::SetKaucja).Span(12)});
}

} // namespace

template <> ScreenDescription<TVatRUE> TVatRUE_1Frm::Description() {
    ScreenDescription<R> s =
        ScreenDescription<R>::Sizeable(QStringLiteral("VatRUE_1Frm"), StoreMode::BeforeVerify);
    // Only the NIP and the name are white: the frames of the dates keep the face colour.
    s.PaintedKinds = {CellKind::Text};
    Page1(s);
    return s;
}

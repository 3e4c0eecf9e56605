#include "TVatRUE_1Frm.h"

#include "screens/SheetCells.h"
#include "sheets/vat/FVatRUECaptions.h"

namespace {

using R = TVatRUE;
using C = ScreenCells<R>;
const SheetCells<R> Sheet{VatRUECaptions};

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("TabMain"), QStringLiteral("ScrollBox1"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({Sheet.Text(1, &R::P1)
                 .Named(QStringLiteral("FNip"))
                 .Masked(QStringLiteral("#############;1;_"))
                 .Span(6),
             C::Note(QStringLiteral("VAT-R/UE\nZGŁOSZENIE W ZAKRESIE TRANSAKCJI WEWNĄTRZWSPÓLNOTOWYCH\n"
                                    "Załącznik do zgłoszenia rejestracyjnego VAT-R"))
                 .Span(6)});

    SectionDescription<R>& a = page.Add(QStringLiteral("A. DANE PODATNIKA"));
    a.Row({C::Note(QStringLiteral("A.1. DANE IDENTYFIKACYJNE")).Span(12)});
    a.Row({Sheet.Boxes(2, &R::SetRodzajPodatnika, 2).Span(12)});
    a.Row({Sheet.Text(3, &R::P3).Named(QStringLiteral("FNazwa")).Span(12)});

    SectionDescription<R>& b =
        page.Add(QStringLiteral("B. INFORMACJE DOTYCZĄCE WYKONYWANIA TRANSAKCJI WEWNĄTRZWSPÓLNOTOWYCH"));
    b.Row({Sheet.Boxes(4, QStringLiteral("Rejestracja podatników VAT UE"), &R::SetRejestracja, 4)
               .Vertical()
               .Span(8),
           C::Date(5, QStringLiteral("Przewidywana data rozpoczęcia czynności z poz. 4"), &R::P5).Span(4)});
    b.Row({Sheet
               .Boxes(6,
                      QStringLiteral("Informacje o zakończeniu dokonywania transakcji wewnątrzwspólnotowych"),
                      &R::SetZakonczenie, 4)
               .Vertical()
               .Span(8),
           C::Date(7, QStringLiteral("Data ostatniej czynności z poz. 6"), &R::P7).Span(4)});
    b.Row({Sheet.Boxes(8, QStringLiteral("Kaucja złożona w urzędzie skarbowym"), &R::SetKaucja, 2).Span(12)});
}

} // namespace

ScreenDescription<TVatRUE> TVatRUE_1Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("VatRUE_1Frm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Grid;
    // Only the NIP and the name are white: the frames of the dates keep the face colour.
    s.PaintedKinds = {CellKind::Text};
    Page1(s);
    return s;
}

TVatRUE_1Frm::TVatRUE_1Frm(QWidget* parent) : EntryScreen<TVatRUE>(Description(), parent) {}

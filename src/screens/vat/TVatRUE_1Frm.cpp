#include "TVatRUE_1Frm.h"

#include "records/vat/VatRFormTexts.h"

namespace {

using R = TVatRUE;
using C = ScreenCells<R>;

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("TabMain"), QStringLiteral("ScrollBox1"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({C::Text(1, QStringLiteral("Numer Identyfikacji Podatkowej"), &R::P1)
                 .Named(QStringLiteral("FNip"))
                 .Masked(QStringLiteral("#############;1;_"))
                 .Span(6),
             C::Note(QStringLiteral("VAT-R/UE\nZGŁOSZENIE W ZAKRESIE TRANSAKCJI WEWNĄTRZWSPÓLNOTOWYCH\n"
                                    "Załącznik do zgłoszenia rejestracyjnego VAT-R"))
                 .Span(6)});

    SectionDescription<R>& a = page.Add(QStringLiteral("A. DANE PODATNIKA"));
    a.Row({C::Note(QStringLiteral("A.1. DANE IDENTYFIKACYJNE")).Span(12)});
    a.Row({C::Boxes(
               2, QStringLiteral("Rodzaj podatnika (zaznaczyć właściwy kwadrat):"), &R::SetRodzajPodatnika,
               {QStringLiteral("1. podatnik niebędący osobą fizyczną"), QStringLiteral("2. osoba fizyczna")})
               .Span(12)});
    a.Row({C::Text(3, QStringLiteral("Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **"), &R::P3)
               .Named(QStringLiteral("FNazwa"))
               .Span(12)});

    SectionDescription<R>& b =
        page.Add(QStringLiteral("B. INFORMACJE DOTYCZĄCE WYKONYWANIA TRANSAKCJI WEWNĄTRZWSPÓLNOTOWYCH"));
    const QStringList rejestracja = vatrtexts::RejestracjaUE(), zakonczenie = vatrtexts::ZakonczenieUE();
    b.Row({C::Boxes(4, QStringLiteral("Rejestracja podatników VAT UE"), &R::SetRejestracja,
                    {rejestracja.begin(), rejestracja.end()})
               .Vertical()
               .Span(8),
           C::Date(5, QStringLiteral("Przewidywana data rozpoczęcia czynności z poz. 4"), &R::P5).Span(4)});
    b.Row(
        {C::Boxes(6, QStringLiteral("Informacje o zakończeniu dokonywania transakcji wewnątrzwspólnotowych"),
                  &R::SetZakonczenie, {zakonczenie.begin(), zakonczenie.end()})
             .Vertical()
             .Span(8),
         C::Date(7, QStringLiteral("Data ostatniej czynności z poz. 6"), &R::P7).Span(4)});
    b.Row({C::Boxes(8, QStringLiteral("Kaucja złożona w urzędzie skarbowym"), &R::SetKaucja,
                    {QStringLiteral("1. tak"), QStringLiteral("2. nie")})
               .Span(12)});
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

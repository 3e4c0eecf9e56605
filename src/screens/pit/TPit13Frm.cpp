#include "TPit13Frm.h"

#include "Pit8AScreen.h"
#include "sheets/pit/FPit13Captions.h"

namespace {

using R = TPit13;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit8ascreen;

Cell Amt(int pole, const char* text = "") {
    return C::Amount(pole, T(text), DefaultDisplay);
}
Cell Lbl(int pole, const char* text = "") {
    return C::Computed(pole, LabelFormat::Money, T(text));
}
std::vector<Cell> Line(const QString& text, Cell box) {
    return {C::Note(text).Span(9), box.Span(3)};
}
std::vector<Cell> Line(const char* text, Cell box) {
    return Line(T(text), std::move(box));
}

constexpr const char* Sources[] = {
    "1. Odpłatne zbycie udziałów w spółkach mających osobowość prawną, akcji, obligacji oraz innych "
    "papierów wartościowych",
    "2. Objęcie udziałów (akcji) w spółkach lub wkładów w spółdzielniach w zamian za wkład niepieniężny w "
    "innej postaci niż przedsiębiorstwo lub jego zorganizowana część",
    "3. Umorzenie udziałów (akcji) objętych w zamian za wkład niepieniężny w postaci przedsiębiorstwa lub "
    "jego zorganizowanej części",
    "4. Inne przychody",
};

// The cells captioned from the form's sheet.
const SheetCells<R> Sheet{Pit13Captions};

void DaneIdentyfikacyjne(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Dane identyfikacyjne"), T("TabMain"));
    page.Add(T("A. Miejsce składania deklaracji"), SectionStyle::Group)
        .Row({Sheet.Text(6, &R::P6).Named(T("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b = page.Add(T("B. Dane podatnika"), SectionStyle::Group);
    b.Row({C::Text(1, T("NIP"), &R::P1).Named(T("FNIP")).Masked(T("999-999-99-99;1;_")).MaxLen(13).Span(3),
           Sheet.Text(7, &R::Nazwisko).Named(T("FNazwisko")).Span(4),
           Sheet.Text(8, &R::Imie).Named(T("FImie")).Completes(LookupSource::Imiona).Span(3),
           C::Date(9, Sheet(9), &R::DataUr).Named(T("FDataUr")).Span(2)});
    b.Row({C::Note(T("Adres zamieszkania")).Span(12)});
    pitscreen::AddressRows<R>(
        b, 10, {&R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19},
        true);
}

void DochodyZaliczka(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Dochody, zaliczka"), T("TabSheet1"));
    SectionDescription<R>& c = page.Add(T("C. DOCHODY"));
    c.Row({C::Note(T("Źródła przychodów")).Span(6), C::Note(T("Przychód")).Span(2),
           C::Note(T("Koszty uzyskania\r\nprzychodów")).Span(2), C::Note(T("Dochód")).Span(2)});
    for (int row = 0; row < 4; ++row) {
        const int first = 20 + 3 * row;
        c.Row({C::Note(T(Sources[row])).Span(6), Amt(first).Span(2), Amt(first + 1).Span(2),
               Lbl(first + 2).Span(2)});
    }
    c.Row({C::Note(T("RAZEM")).Span(6), Lbl(32).Span(2), Lbl(33).Span(2), Lbl(34).Span(2)});
    SectionDescription<R>& d = page.Add(T("D. OBLICZENIE NALEŻNEJ ZALICZKI"));
    d.Row(Line("Podstawa obliczenia podatku (po zaokręgleniu do pełnego złotego)", Lbl(35)));
    d.Row(Line("Należna zaliczka (po zaokrągleniu do pełnych dziesiątek groszy)\r\n19% kwoty z poz.35.",
               Lbl(36)));
}

void PodatekOswiadczenie(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Podatek i oświadczenie podatnika"), T("TabSheet2"));
    SectionDescription<R>& e = page.Add(
        T("E. OGRANICZENIE POBORU ZALICZEK NA PODSTAWIE DECYZJI ORGANU PODATKOWEGO (ART.22 § 2A ORDYNACJI "
          "PODATKOWEJ)"));
    e.Row({C::Memo(37, Sheet(37), &R::P37).Span(6), C::Memo(38, Sheet(38), &R::P38).Span(6)});
    for (int pole : {39, 40, 41})
        e.Row(Line(Sheet(pole), Amt(pole)));
    page.Add(T("F. OBLICZENIE KWOTY DO ZAPŁATY")).Row(Line("Kwota do zapłaty", Lbl(42)));
    page.Add(T("G. OŚWIADCZENIE PODATNIKA")).Row({C::Date(43, Sheet(43), &R::P43).Span(4)});
}

} // namespace

TPit13Frm::TPit13Frm(QWidget* parent) : EntryScreen<TPit13>(Description(), parent) {}

ScreenDescription<TPit13> TPit13Frm::Description() {
    ScreenDescription<R> s = OlderDialog<R>("Pit13Frm", 778, 437);
    // The record has no loading switch: every amount is stored, and recomputed, as it is left.
    s.Store = StoreMode::BeforeVerify;
    // The frames of the two long texts are white too.
    s.PaintedKinds = {CellKind::Amount, CellKind::Memo};
    DaneIdentyfikacyjne(s);
    DochodyZaliczka(s);
    PodatekOswiadczenie(s);
    return s;
}

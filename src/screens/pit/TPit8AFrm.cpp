#include "TPit8AFrm.h"

#include "Pit8AScreen.h"
#include "sheets/pit/FPit8ACaptions.h"

namespace {

using R = TPit8A;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit8ascreen;

// The cells captioned from the form's sheet.
const SheetCells<R> Sheet{Pit8ACaptions};

// Bases in whole zloty, entered rates up to two decimals, taxes in the edit's own display.
const QString Bases = QStringLiteral(",0 zł;-,0 zł");

// The sources of part C, in the order of Pit8ARows.
constexpr const char* Sources[] = {
    "1. Nagrody w konkursach z dziedziny nauki, kultury, sztuki i dziennikarstwa, gry i zakłady "
    "wzajemne oraz nagrody związane ze sprzedażą premiową (art.30 ust.1 pkt 2 ustawy)",
    "2. Świadczenia otrzymane przez emerytów i rencistów, byłych pracowników płatnika (art.30 ust.1 pkt 4 "
    "ustawy)",
    "3. Świadczenia pieniężne funkcjonariuszy i żołnierzy zwalnianych ze służby stałej (art.30 ust.1 pkt 4a "
    "ustawy)",
    "4. Jednorazowe odszkodowanie za skrócony okres wypowiedzenia zwalnianych żołnierzy zawodowych (art.30 "
    "ust.1 pkt 13 ustawy)",
    "5. Należności osób zagranicznych, wymienione w art.29 ustawy",
    "6. Odsetki od pożyczek, odsetki i dyskonto od papierów wartościowych (art.30 ust.1 pkt 1 i 2 ustawy)",
    "7. Odsetki i inne przychody od oszczędności i środków pieniężnych (art.30a ust.1 pkt 3 ustawy)",
    "8. Dywidendy i inne przychody z tytułu udziału w zyskach osób prawnych (art.30 ust.1 pkt 4 ustawy)",
    "9. Przychody z tytułu udziału w funduszach kapitałowych (art.30a ust.1 pkt 5 ustawy)",
    "10. Kwoty wypłacone po śmierci członka otwartego funduszu emerytalnego (art.30 ust.1 pkt 7 ustawy)",
    "11. Dochód członka pracowniczego programu emerytalnego z tytułu zwrotu środków (art.30a ust.1 pkt 7 "
    "ustawy)",
    "12. Dochód ze sprzedaży praw poboru (art.30a ust.1 pkt 8 ustawy)",
    "13. Inne należności",
};

void ColumnHeads(SectionDescription<R>& c) {
    c.Row({C::Note(T("Źródła przychodów")).Span(6), C::Note(T("Podstawa obliczenia\r\npodatku")).Span(2),
           C::Note(T("Stawka\r\npodatku\r\n%")).Span(1),
           C::Note(T("Zryczałtowany\r\npodatek dochodowy")).Span(3)});
}

// Row i of part C: its text, the base, the rate (entered, or the form's figure) and the tax.
void TaxRow(SectionDescription<R>& c, std::size_t i) {
    const Pit8ARow& row = Pit8ARows[i];
    const Cell rate = row.Rate != 0 ? C::Rate(row.Rate) : C::Note(QString::number(row.FixedRate));
    Cell base = C::Amount(row.Base, {}, Bases);
    if (row.Base == 30)
        base.Caption = QStringLiteral("30"); // the form's frame has no point here
    c.Row({C::Note(T(Sources[i])).Span(6), base.Span(2), rate.Span(1),
           C::Amount(row.Tax, {}, DefaultDisplay).Span(3)});
}

void DanePlatnika(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Dane płatnika"), T("TabMain"));
    AddPayer(page, Sheet, Sheet.Text(6, &R::P6));
}

void ObliczeniePodatku(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Obliczenie podatku"), T("TabSheet1"));
    SectionDescription<R>& c = page.Add(T("C. OBLICZENIE ZRYCZAŁTOWANEGO PODATKU"));
    ColumnHeads(c);
    for (std::size_t i = 0; i < 8; ++i)
        TaxRow(c, i);
}

void ObliczeniePodatkuCd(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Obliczenie podatku cd."), T("TabSheet2"));
    SectionDescription<R>& c = page.Add(T("C. OBLICZENIE ZRYCZAŁTOWANEGO PODATKU (cd.)"));
    ColumnHeads(c);
    for (std::size_t i = 8; i < std::size(Pit8ARows); ++i)
        TaxRow(c, i);
    c.Row({C::Note(T("Łączny zryczałtowany podatek dochodowy")).Span(9),
           C::Computed(51, LabelFormat::Money).Span(3)});
    c.Row({C::Note(T("Wynagrodzenie płatnika z tytułu terminowej wpłaty podatku z poz.51, przysługujące na "
                     "podstawie art.28 Ordynacji podatkowej"))
               .Span(9),
           C::Amount(52, {}, DefaultDisplay).Span(3)});
    c.Row({C::Note(T("Kwota do wpłaty")).Span(9), C::Computed(53, LabelFormat::Money).Span(3)});
    SectionDescription<R>& d =
        page.Add(T("D. Oświadczenie płatnika lub osoby wyznaczonej do obliczenia i pobrania podatku"),
                 SectionStyle::Group);
    d.Row({Sheet.Text(54, &R::P54).Completes(LookupSource::Imiona).Span(6), Sheet.Text(55, &R::P55).Span(6)});
}

} // namespace

TPit8AFrm::TPit8AFrm(QWidget* parent) : EntryScreen<TPit8A>(Description(), parent) {}

ScreenDescription<TPit8A> TPit8AFrm::Description() {
    ScreenDescription<R> s = OlderDialog<R>("Pit8AFrm", 790, 422);
    DanePlatnika(s);
    ObliczeniePodatku(s);
    ObliczeniePodatkuCd(s);
    return s;
}

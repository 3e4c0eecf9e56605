#include "TPit11Frm.h"

#include "Pit8AScreen.h"
#include "sheets/pit/FPit11Captions.h"

namespace {

using R = TPit11;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit8ascreen;

// The cells captioned from the form's sheet.
const SheetCells<R> Sheet{Pit11ScreenCaptions, Pit11Headings};

Cell Amt(int pole) {
    return C::Amount(pole, {}, DefaultDisplay);
}
Cell Lbl(int pole) {
    return C::Computed(pole, LabelFormat::Money);
}

// A row of part E: revenue, costs (0: the form has none), the computed income, the advance.
struct IncomeRow {
    int Revenue, Costs, Income, Advance;
    const char* Text;
};

constexpr IncomeRow Rows[] = {
    {34, 35, 36, 37,
     "1. Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
     "spółdzielczego stosunku pracy oraz zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez "
     "zakład pracy"},
    {38, 39, 0, 0,
     "w tym przychody, od których koszty uzyskania odliczono na podstawie art.22 ust.9 pkt 3 "
     "ustawy"},
    {40, 0, 41, 42,
     "2. Należności z tytułu udziału w dochodzie rolniczych spółdzielni produkcyjnych oraz "
     "zasiłki pieniężne z ubezpieczenia społecznego"},
    {43, 0, 44, 45, "3. Emerytury - renty zagraniczne"},
    {46, 0, 47, 48, "4. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym"},
    {49, 0, 50, 51,
     "5. Świadczenia wypłacone z Funduszu Pracy oraz z Funduszu Gwarantowanych Świadczeń "
     "Pracowniczych"},
    {52, 53, 54, 55,
     "6. Działalność wykonywana osobiście, o której mowa w art.13 pkt 2, 4, 6 (z wyjątkiem "
     "wymienionej w poz.7) i 8 ustawy, w tym umowy zlecenia i o dzieło"},
    {56, 57, 58, 59,
     "7. Czynności związane z pełnieniem obowiązków społecznych lub obywatelskich (art.13 "
     "pkt 5 i 6 ustawy) - kwoty z informacji PIT-R"},
    {60, 61, 62, 63, "8. Udział w organach stanowiących osób prawnych (art.13 pkt 7 ustawy)"},
    {64, 65, 66, 67,
     "9. Kontrakty menedżerskie, umowy o zarządzanie przedsiębiorstwem (art.13 pkt 9 ustawy)"},
    {68, 69, 70, 71, "10. Prawa autorskie i inne prawa, o których mowa w art.18 ustawy"},
    {72, 0, 73, 74, "11. Inne przychody"},
};

void ColumnHeads(SectionDescription<R>& e) {
    e.Row({C::Note(T("Źródła przychodów")).Span(4), C::Note(T("Przychód")).Span(2),
           C::Note(T("Koszty uzyskania\r\nprzychodów")).Span(2), C::Note(T("Dochód\r\n(b-c)")).Span(2),
           C::Note(T("Zaliczka pobrana\r\nprzez płatnika")).Span(2)});
}

void Income(SectionDescription<R>& e, const IncomeRow& row) {
    e.Row({C::Note(T(row.Text)).Span(4), Amt(row.Revenue).Span(2),
           (row.Costs != 0 ? Amt(row.Costs) : C::Note({})).Span(2),
           (row.Income != 0 ? Lbl(row.Income) : C::Note({})).Span(2),
           (row.Advance != 0 ? Amt(row.Advance) : C::Note({})).Span(2)});
}

void DanePlatnika(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Dane płatnika"), T("TabMain"));
    page.Add(T("Okres"), SectionStyle::Group)
        .Row({Sheet.Date(4, &R::P4).Span(3), Sheet.Date(5, &R::P5).Span(3)});
    AddPayer(page, Sheet, Sheet.Text(6, &R::P6));
}

void DanePodatnika(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Dane podatnika"), T("TabSheet1"));
    page.Add(T("C. DANE PODATNIKA - dane identyfikacyjne"), SectionStyle::Group)
        .Row({C::Text(19, T("NIP"), &R::P19).Masked(T("999-999-99-99;1;_")).MaxLen(13).Span(3),
              Sheet.Text(20, &R::P20).Named(T("FNazwisko")).Span(4),
              Sheet.Text(21, &R::P21).Named(T("FImie")).Completes(LookupSource::Imiona).Span(3),
              C::Date(22, Sheet(22), &R::P22).Named(T("FDataUr")).Span(2)});
    pitscreen::AddressRows<R>(
        page.Add(T("C. DANE PODATNIKA - adres zamieszkania"), SectionStyle::Group), 23,
        {&R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32}, false);
    SectionDescription<R>& d =
        page.Add(T("D. Informacja o kosztach uzyskania przychodu"), SectionStyle::Group);
    d.Row(
        {C::Boxes(33, {}, &R::SetKosztyUzyskania,
                  {T("1. od jednego zakładu pracy"), T("2. od więcej niż jednego zakładu pracy"),
                   T("3. od jednego zakładu pracy, podwyższone w związku"),
                   T("4. od więcej niż jednego zakładu pracy, podwyższone")})
             .InColumns(2)
             .Continued(
                 3, T("z zamieszkiwanie podatnika poza miejscowością,\r\nw której znajduje się zakład pracy"))
             .Continued(4, T("w związku z zamieszkiwaniem podatnika poza miejscowością,\r\nw której znajduje "
                             "się zakład pracy"))
             .Span(12)});
}

void Dochody(ScreenDescription<R>& s) {
    SectionDescription<R>& e1 =
        s.AddPage(T("Dochody podatnika"), T("TabSheet2")).Add(T("E. DOCHODY PODATNIKA I POBRANE ZALICZKI"));
    ColumnHeads(e1);
    for (std::size_t i = 0; i < 7; ++i)
        Income(e1, Rows[i]);
    SectionDescription<R>& e2 = s.AddPage(T("Dochody podatnika cd."), T("TabSheet3"))
                                    .Add(T("E. DOCHODY PODATNIKA I POBRANE ZALICZKI (cd.)"));
    ColumnHeads(e2);
    for (std::size_t i = 7; i < std::size(Rows); ++i)
        Income(e2, Rows[i]);
    for (int pole : {75, 76})
        e2.Row({C::Note(Sheet(pole)).Span(10), Amt(pole).Span(2)});
}

void ZwolnioneIOswiadczenie(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("Przychody zwolnione i oświadczenie"), T("TabSheet4"));
    SectionDescription<R>& f = page.Add(
        T("F. Informacja o przychodach zwolnionych od pdatku oraz o załączniku"), SectionStyle::Group);
    f.Row({C::Note(T("Przychody z zagranicy zwolnione od podatku na podstawie art.21 ust.1 pkt 74 ustawy, "
                     "w tym renty inwalidów wojennych"))
               .Span(10),
           Amt(77).Span(2)});
    f.Row({C::Note(T("Przychody z bezzwrotnej pomocy zagranicznej zwolnione na podstawie art.21 ust.1 pkt 46 "
                     "ustawy"))
               .Span(10),
           Amt(78).Span(2)});
    f.Row({C::Boxes(79,
                    T("Do niniejszej informacji dołączono informację PIT-R (należy zaznaczyć właściwy "
                      "kwadrat):"),
                    &R::SetPitR, {T("1. tak"), T("2. nie")})
               .Span(12)});
    SectionDescription<R>& g =
        page.Add(T("G. Oświadczenie płatnika lub osoby odpowiedzialnej za obliczenie i pobranie podatku"),
                 SectionStyle::Group);
    g.Row({C::Note(T("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
                     "podanie danych niezgodnych z rzeczywistością."))
               .Span(12)});
    g.Row({Sheet.Text(80, &R::P80).Completes(LookupSource::Imiona).Span(6), Sheet.Text(81, &R::P81).Span(6)});
}

} // namespace

TPit11Frm::TPit11Frm(QWidget* parent) : EntryScreen<TPit11>(Description(), parent) {}

ScreenDescription<TPit11> TPit11Frm::Description() {
    ScreenDescription<R> s = OlderDialog<R>("Pit11Frm", 783, 426);
    DanePlatnika(s);
    DanePodatnika(s);
    Dochody(s);
    ZwolnioneIOswiadczenie(s);
    return s;
}

#include "TCit2_16Frm.h"

namespace {

using R = TCit2;
using C = ScreenCells<R>;

// The amount editors without a format of their own show the currency format.
CellDescription<R> Kwota(int pole, const QString& format = QString()) {
    return C::Amount(pole, QString(), format);
}
CellDescription<R> Suma(int pole, LabelFormat format) {
    return C::Computed(pole, format);
}
// A row of parts D to G: the form's description of the position, then its box.
std::vector<CellDescription<R>> Row(const char* text, CellDescription<R> box) {
    return {C::Note(QString::fromUtf8(text)).Span(9), box.Span(3)};
}
// A date stored as soon as its edit is left, through the setter given.
CellDescription<R> DateOnExit(int pole, const char* text, const char* name, QDate R::*member,
                              void (*set)(R&, const QDate&)) {
    return C::Extra(
               CellKind::Date, pole, QString::fromUtf8(text),
               [member](R& r) -> RecordValue { return r.*member; },
               [set](R& r, const RecordValue& v) { set(r, std::get<QDate>(v)); })
        .Named(QString::fromLatin1(name));
}

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("TabMain"), QStringLiteral("ScrollBox2"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({C::Text(1, QStringLiteral("Numer Identyfikacji Podatkowej podatnika"), &R::P1)
                 .Named(QStringLiteral("FNip"))
                 .Masked(QStringLiteral("999-99-99-999;1;_"))
                 .MaxLen(13)
                 .Span(5),
             C::Frame(2, QStringLiteral("Numer dokumentu")).Span(4),
             C::Frame(3, QStringLiteral("Status")).Span(3)});
    top.Row({C::Note(QStringLiteral("CIT-2")).Span(2),
             C::Note(QStringLiteral(
                         "DEKLARACJA O WYSOKOŚCI DOCHODU (STRATY) OSIĄGNIĘTEGO PRZEZ PODATNIKA PODATKU "
                         "DOCHODOWEGO OD OSÓB PRAWNYCH I NALEŻNYCH ZALICZEK MIESIĘCZNYCH"))
                 .Span(10)});
    top.Row({C::Note(QStringLiteral("za")).Span(2),
             DateOnExit(4, "od", "FOdDnia", &R::P4, [](R& r, const QDate& d) { r.P4 = d; }).Span(5),
             DateOnExit(5, "do", "FDoDnia", &R::P5, [](R& r, const QDate& d) { r.SetDoDnia(d); }).Span(5)});
    top.Row(
        {C::Note(
             QStringLiteral(
                 "Podstawa prawna: Art. 25 ust. 1 ustawy z dnia 15 lutego 1992 r. o podatku dochodowym od "
                 "osób prawnych. Składający: podatnicy podatku dochodowego od osób prawnych. Termin "
                 "składania: do 20. dnia każdego miesiąca za miesiąc poprzedni. Miejsce składania: urząd "
                 "skarbowy według siedziby podatnika."))
             .Span(12)});

    SectionDescription<R>& a = page.Add(QStringLiteral("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"));
    a.Row({C::Text(6, QStringLiteral("Urząd skarbowy, do którego adresowana jest deklaracja"), &R::P6)
               .Named(QStringLiteral("FUrzad"))
               .Completes(LookupSource::Urzedy)
               .Span(12)});
    a.Row({C::Boxes(7, QStringLiteral("Cel złożenia deklaracji"), &R::SetCel,
                    {QStringLiteral("1. złożenie po raz pierwszy deklaracji za dany okres"),
                     QStringLiteral("2. korekta deklaracji za dany okres")})
               .Span(12)});

    SectionDescription<R>& b = page.Add(QStringLiteral("B. DANE PODATNIKA"));
    b.Row({C::Note(QStringLiteral("B.1. DANE IDENTYFIKACYJNE")).Span(12)});
    b.Row({C::Text(8, QStringLiteral("Pełna nazwa"), &R::P8).Named(QStringLiteral("FNazwa")).Span(12)});
    SectionDescription<R>& adres = page.Add(QStringLiteral("B.2 ADRES SIEDZIBY"));
    const auto text = [](int pole, const char* caption, QString R::*member, const char* name) {
        return C::Text(pole, QString::fromUtf8(caption), member).Named(QString::fromLatin1(name));
    };
    adres.Row({text(9, "Kraj", &R::P9, "FKraj").Completes(LookupSource::Kraje).Span(3),
               text(10, "Województwo", &R::P10, "FWojew").Completes(LookupSource::Wojew).Span(5),
               text(11, "Powiat", &R::P11, "FPowiat").Completes(LookupSource::Powiaty).Span(4)});
    adres.Row({text(12, "Gmina", &R::P12, "FGmina").Completes(LookupSource::Gminy).Span(4),
               text(13, "Ulica", &R::P13, "FUlica").Completes(LookupSource::Ulice).Span(4),
               text(14, "Nr domu", &R::P14, "FPosesja").Span(2),
               text(15, "Nr lokalu", &R::P15, "FLokal").Span(2)});
    adres.Row({text(16, "Miejscowość", &R::P16, "FMiasto").Completes(LookupSource::Miasta).Span(5),
               text(17, "Kod pocztowy", &R::P17, "FKodPoczt").Span(3),
               text(18, "Poczta", &R::P18, "FPoczta").Completes(LookupSource::Poczty).Span(4)});

    SectionDescription<R>& c =
        page.Add(QStringLiteral("C. USTALENIE DOCHODU / STRATY"), SectionStyle::Framed, 15);
    c.Row({C::Heading(QStringLiteral("Przychody")).Span(3),
           C::Heading(QStringLiteral("Przychody uzyskane poza terytorium RP")).Span(3),
           C::Heading(QStringLiteral("Koszty uzyskania przychodów")).Span(3),
           C::Heading(QStringLiteral("Dochód")).Span(3), C::Heading(QStringLiteral("Strata")).Span(3)});
    c.Row({Kwota(19).Span(3), Kwota(20).Span(3), Kwota(21).Span(3), Suma(22, LabelFormat::Money).Span(3),
           Suma(23, LabelFormat::Money).Span(3)});
    c.Row(
        {C::Note(QStringLiteral("Straty, o których mowa w art. 7 ust. 3 pkt 2-4 i ust. 4a ustawy")).Span(12),
         Kwota(24).Span(3)});
    c.Row({C::Note(QStringLiteral("Dochód / strata po uwzględnieniu kwoty z poz. 24")).Span(9),
           Suma(25, LabelFormat::Money).Span(3), Suma(26, LabelFormat::Money).Span(3)});

    SectionDescription<R>& d = page.Add(QStringLiteral("D. USTALENIE PODSTAWY OPODATKOWANIA"));
    d.Row({C::Note(QStringLiteral("D.1. DOCHODY (PRZYCHODY) WOLNE I ODLICZENIA OD DOCHODU")).Span(12)});
    d.Row(Row("Dochody (przychody) wolne od podatku", Kwota(27)));
    d.Row(Row("Odliczenia od dochodu na podstawie art. 18 ustawy", Kwota(28)));
    d.Row(Row("Odliczenia od dochodu z tytułu wydatków inwestycyjnych", Kwota(29)));
    d.Row(Row("Razem (suma kwot z poz. 27 do 29)", Suma(30, LabelFormat::Money)));
}

void Page2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &2"), QStringLiteral("Tab2"), QStringLiteral("ScrollBox3"));
    SectionDescription<R>& d2 =
        page.Add(QStringLiteral("D.2. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"));
    d2.Row(Row("Kwoty zwiększające podstawę opodatkowania na podstawie art. 11 ustawy", Kwota(31)));
    d2.Row(Row("Inne kwoty zwiększające podstawę opodatkowania / zmniejszające stratę", Kwota(32)));
    d2.Row(Row("Razem (suma kwot z poz. 31 i 32)", Suma(33, LabelFormat::Money)));

    SectionDescription<R>& d3 = page.Add(QStringLiteral("D.3. PODSTAWA OPODATKOWANIA / STRATA"));
    d3.Row(Row("Podstawa opodatkowania (po zaokrągleniu do pełnych złotych)", Suma(34, LabelFormat::Zloty)));
    d3.Row(Row("Strata", Suma(35, LabelFormat::Money)));

    SectionDescription<R>& e = page.Add(QStringLiteral("E. OBLICZENIE NALEŻNEGO PODATKU"));
    e.Row({C::Note(QStringLiteral("Stawka podatku")).Span(3),
           C::Rate(36, QString(), QStringLiteral(" %")).Span(3),
           C::Note(QStringLiteral("Podatek należny od podstawy opodatkowania z poz. 34")).Span(3),
           Suma(37, LabelFormat::Money).Span(3)});
    e.Row(Row("Odliczenia od podatku", Kwota(38, QStringLiteral("0 zł"))));
    e.Row(Row("Podatek należny po odliczeniach (różnica kwot z poz. 37 i 38)", Suma(39, LabelFormat::Zloty)));

    SectionDescription<R>& f = page.Add(QStringLiteral("F. USTALENIE ZOBOWIĄZANIA PODATKOWEGO"));
    f.Row({C::Note(QStringLiteral("Suma należnych zaliczek za poprzednie miesiące")).Span(8),
           C::Button(QStringLiteral("WstawBtn"), QStringLiteral("Wczytaj z poprzedniej deklaracji"),
                     [](R& r) { r.SetValue(40, r.GetPreviousAdvances()); }),
           Kwota(40, QStringLiteral(",0 zł")).Span(3)});
    f.Row(Row("Należna zaliczka za okres, za który składana jest deklaracja", Suma(41, LabelFormat::Zloty)));
    f.Row(Row("Suma należnych zaliczek od początku roku (suma kwot z poz. 40 i 41)",
              Suma(42, LabelFormat::Zloty)));
    f.Row(Row("Kwota ograniczenia zaliczek na podstawie decyzji organu podatkowego",
              Kwota(43, QStringLiteral(",0 zł"))));
    f.Row(Row("Zaliczka do wpłaty (różnica kwot z poz. 41 i 43)", Suma(44, LabelFormat::Zloty)));

    SectionDescription<R>& g = page.Add(QStringLiteral("G. INNE ZOBOWIĄZANIA PODATKOWE"));
    g.Row(Row("Dochód przeznaczony na cele inne niż określone w art. 17 ustawy", Kwota(45)));
    g.Row(Row("Podatek od dochodu z poz. 45", Suma(46, LabelFormat::Zloty).PrintChecked()));
    g.Row(Row("Podatek na podstawie art. 37 i 39 ustawy", Kwota(47)));
    g.Row(Row("Odsetki za zwłokę", Kwota(48)));

    SectionDescription<R>& h = page.Add(QStringLiteral("H. INFORMACJA O ZAŁĄCZNIKACH"));
    h.Row({C::Count(49, QStringLiteral("CIT-ST"), &R::P49).Span(3),
           C::Count(50, QStringLiteral("CIT-S"), &R::P50).Span(3),
           C::Count(51, QStringLiteral("SSE-M"), &R::P51).Span(3),
           C::Count(52, QStringLiteral("CIT-2/O"), &R::P52).Span(3)});

    SectionDescription<R>& i = page.Add(QStringLiteral("I. OŚWIADCZENIE OSÓB ODPOWIEDZIALNYCH"));
    i.Row({C::Text(53, QStringLiteral("Imię i nazwisko osoby odpowiedzialnej za prowadzenie ksiąg"), &R::P53)
               .Span(6),
           C::Text(54, QStringLiteral("Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku"), &R::P54)
               .Span(6)});
    i.Row({C::Frame(55, QStringLiteral("Podpisy osób odpowiedzialnych")).Span(6),
           DateOnExit(56, "Data wypełnienia deklaracji", "FData_Dekl", &R::P56,
                      [](R& r, const QDate& d) { r.P56 = d; })
               .Span(3),
           C::Frame(57, QString()).Span(3)});

    SectionDescription<R>& j = page.Add(QStringLiteral("J. ADNOTACJE URZĘDU SKARBOWEGO"));
    j.Row({C::Frame(58, QStringLiteral("Uwagi urzędu skarbowego")).Span(6),
           C::Frame(59, QStringLiteral("Identyfikator przyjmującego formularz")).Span(6)});
}

} // namespace

ScreenDescription<TCit2> TCit2_16Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("Cit2_16Frm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Grid;
    Page1(s);
    Page2(s);
    return s;
}

TCit2_16Frm::TCit2_16Frm(QWidget* parent) : EntryScreen<TCit2>(Description(), parent) {}

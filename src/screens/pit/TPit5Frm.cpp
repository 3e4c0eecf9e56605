#include "TPit5Frm.h"

#include "Pit5ScreenParts.h"
#include "PitWindow.h"
#include "sheets/pit/FPit5_13Captions.h"

namespace {

using R = TPit5;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit5screen;

// The older style, with the screen's own shorter words for a business of part L.
Pit5Style Style() {
    Pit5Style s = OlderStyle();
    s.Nip = QStringLiteral("NIP");
    s.Regon = QStringLiteral("REGON");
    s.Raise = QStringLiteral("Kwota zwiększająca podstawę opodat. / zmniejszająca stratę");
    return s;
}

QString T(const char* text) {
    return QString::fromUtf8(text);
}
constexpr OlderAmount<R> Amt;
constexpr MoneyLabel<R> Lbl;
constexpr FormLine<R> Line;

// The cells captioned from the edition's sheet.
const SheetCells<R> Sheet{Pit5_13Captions};

void DochodyCdoE(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("C. - E."), T("TabDochodA"));
    PartC(page.Add(T("C. DOCHÓD / STRATA"), SectionStyle::Framed, 24), Style(),
          T("Koszty uzyskania przychodów"));
    SectionDescription<R>& d = page.Add(T("D. DOCHÓD PO ODLICZENIU DOCHODU ZWOLNIONGO I STRAT"));
    d.Row(Line("Dochód zwolniony od podatku na podstawie ustawy", Amt(31).ShowsStatus()));
    d.Row(Sheet.Line(Amt(32).ShowsStatus()));
    d.Row(Line("Dochód po odliczeniu dochodu zwolnionego i strat", Lbl(33)));
    SectionDescription<R>& e = page.Add(T("E. ODLICZENIA OD DOCHODU"));
    ContributionRows<R>(e, T("Składki na ubezpieczenia społeczne"), T("SklSpol"), &R::SklSpolPopMies,
                        &R::SklSpolAktMies, &R::SetSklSpolAktMies, Style());
    e.Row(Line("Składki na ubezpieczenia społeczne odliczone od dochodu", Lbl(34)));
    e.Row(Line("Inne odliczenia od dochodu", Amt(35).ShowsStatus()));
}

void OdliczeniaE2doF(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("E.2. - F."), T("TabSheet7"));
    SectionDescription<R>& e2 = page.Add(T("E.2. ODLICZENIA Z TYTUŁU WYDATKÓW MIESZKANIOWYCH"));
    e2.Row(Line("Wydatki poniesione w latach ubiegłych, nieodliczone", Amt(36).ShowsStatus()));
    e2.Row({C::Memo(37, Sheet(37), &R::P37).Span(8), Amt(38).ShowsStatus().Span(4)});
    SectionDescription<R>& e3 = page.Add(T("E.3. INNE ODLICZENIA"));
    e3.Row({C::Memo(39, Sheet(39), &R::P39).Span(8), Amt(40, "Inne odliczenia").ShowsStatus().Span(4)});
    SectionDescription<R>& f = page.Add(T("F. ULGI INWESTYCYJNE"));
    f.Row(Line("Dodatkowe zmniejszenie z tytułu wydatków inwestycyjnych", Amt(41).ShowsStatus()));
    f.Row(Sheet.Line(Amt(42).ShowsStatus()));
}

void ObliczenieGdoJ(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("G. - J."), T("TabSheet6"));
    page.Add(T("G. DOCHÓD ZWOLNIONY W SPECJALNEJ STREFIE EKONOMICZNEJ"))
        .Row(Line("Dochód zwolniony od podatku", Amt(43).ShowsStatus()));
    page.Add(T("H. DOCHÓD PO ODLICZENIACH")).Row(Line("Dochód po odliczeniu ulg i zwolnień", Lbl(44)));
    SectionDescription<R>& i = page.Add(T("I. PODSTAWA OBLICZENIA PODATKU"));
    i.Row(Line("Kwoty zwiększające podstawę obliczenia podatku lub zmniejszające stratę", Amt(45)));
    i.Row(Sheet.Line(Lbl(46)));
    page.Add(T("J. OBLICZENIE NALEŻNEJ ZALICZKI"))
        .Row(Line("Podatek od dochodu z poz.46, obliczony według skali", Lbl(47)));
}

void ZaliczkaJ2doJ3(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("J.2. - J.3."), T("TabSheet1"));
    SectionDescription<R>& j2 = page.Add(T("J.2. ODLICZENIA OD PODATKU"));
    ContributionRows<R>(j2, T("Składka na powszechne ubezpieczenie zdrowotne"), T("SklZdrow"),
                        &R::SklZdrowPopMies, &R::SklZdrowAktMies, &R::SetSklZdrowAktMies, Style());
    j2.Row(Line("Składka na ubezpieczenie zdrowotne odliczona od początku roku", Lbl(48)));
    j2.Row(Line("Ulgi inwestycyjne przyznane przed 1992 r., nieodliczone", Amt(49).ShowsStatus()));
    j2.Row(Line("Ulga z tytułu wyszkolenia uczniów", Amt(50).ShowsStatus()));
    j2.Row({C::Memo(51, Sheet(51), &R::P51).Span(8), Amt(52).ShowsStatus().Span(4)});
    SectionDescription<R>& j3 = page.Add(T("J.3. OBLICZENIE ZALICZKI"));
    j3.Row(Sheet.Line(Lbl(53)));
    j3.Row(Line("Suma należnych zaliczek za poprzednie miesiące", Lbl(54)));
    j3.Row(Sheet.Line(Lbl(55)));
    j3.Row(Line("Suma należnych zaliczek od początku roku", Lbl(56)));
}

void OgraniczenieJ4doJ5(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("J.4. - J.5."), T("TabSheet2"));
    SectionDescription<R>& j4 = page.Add(T("J.4. OGRANICZENIE POBORU ZALICZEK"));
    j4.Row({C::Memo(57, Sheet(57), &R::P57).Span(6), C::Memo(58, Sheet(58), &R::P58).Span(6)});
    j4.Row(Line("Kwota wynikająca z decyzji organu podatkowego", Amt(59)));
    j4.Row(Line("Kwota zrealizowana w poprzednich miesiącach", Amt(60)));
    j4.Row(Line("Kwota do zrealizowania w niniejszej deklaracji", Amt(61).ShowsStatus()));
    SectionDescription<R>& j5 = page.Add(T("J.5. KWOTA DO ZAPŁATY"));
    j5.Row(Sheet.Line(Lbl(62)));
    j5.Row(Line("Należny zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego", Amt(63)));
    j5.Row(Sheet.Line(Lbl(64)));
    j5.Row(Line("Odsetki od wydatków na nabycie składników majątku, według ustawy", Amt(65)));
}

void DzialalnoscK(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("K. 1 - 2"), T("TabSheet3"));
    SectionDescription<R>& k = page.Add(T("K. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"));
    const std::array<std::array<QString R::*, 4>, 2> texts{
        {{&R::P66, &R::P67, &R::P68, &R::P69}, {&R::P75, &R::P76, &R::P77, &R::P78}}};
    for (int row = 1; row <= 2; ++row) {
        const int first = R::Layout.K(row);
        OlderBusiness(k, Sheet, row, first, texts[static_cast<std::size_t>(row - 1)], Style());
    }
}

void DzialalnoscL(ScreenDescription<R>& s) {
    const PartLMembers<R> parts[] = {
        {{&R::P84, &R::P85, &R::P86, &R::P87, &R::P88, &R::P89}, {&R::P90, &R::P91}, &R::SetPreferencjeL1},
        {{&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105},
         {&R::P106, &R::P107},
         &R::SetPreferencjeL2},
    };
    const char* tabs[][2] = {{"L.1.", "TabSheet5"}, {"L.2.", "TabSheet8"}};
    for (int j = 1; j <= 2; ++j) {
        ScreenPageDescription<R>& page = s.AddPage(T(tabs[j - 1][0]), T(tabs[j - 1][1]));
        PartL(page.Add(T(j == 1 ? "L.1. DZIAŁALNOŚĆ W SPECJALNEJ STREFIE EKONOMICZNEJ"
                                : "L.2. DZIAŁALNOŚĆ W SPECJALNEJ STREFIE EKONOMICZNEJ")),
              R::Layout.L(j), parts[j - 1], Style(), Pit5_13Captions);
    }
}

void NajemM(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(T("M."), T("TabSheet4"));
    SectionDescription<R>& m =
        page.Add(T("M. NAJEM, PODNAJEM, DZIERŻAWA I INNE UMOWY O PODOBNYM CHARAKTERZE"));
    const std::array<std::array<QString R::*, 2>, 2> texts{{{&R::P116, &R::P117}, {&R::P123, &R::P124}}};
    for (int row = 1; row <= 2; ++row) {
        const int first = R::Layout.M(row);
        const auto& t = texts[static_cast<std::size_t>(row - 1)];
        m.Row({Sheet.Text(first, t[0]).Span(5), Sheet.Text(first + 1, t[1]).Span(4),
               C::Amount(first + 2, Sheet(first + 2), Style().Shares).Span(3)});
        SourceRows(m, R::Layout.KRows + row, Style());
        SinceJanuary(m, first + 3, Style(), Pit5_13Captions);
    }
    page.Add(T("N. INFORMACJA O ZAŁĄCZNIKACH"))
        .Row({C::Count(130, Sheet(130), &R::P130).Span(4), C::Count(131, Sheet(131), &R::P131).Span(4),
              C::Count(132, Sheet(132), &R::P132).Span(4)});
}

} // namespace

TPit5Frm::TPit5Frm(QWidget* parent) : EntryScreen<TPit5>(Description(), parent) {}

ScreenDescription<TPit5> TPit5Frm::Description() {
    ScreenDescription<R> s = pitscreen::OlderDialog<R>("Pit5Frm", 781, 447);
    // The frames of the long texts typed in are white too; no dictionary opens with it.
    s.PaintedKinds = {CellKind::Amount, CellKind::Memo};
    s.Opens.clear();
    OlderTaxpayerPage(s, Sheet);
    DochodyCdoE(s);
    OdliczeniaE2doF(s);
    ObliczenieGdoJ(s);
    ZaliczkaJ2doJ3(s);
    OgraniczenieJ4doJ5(s);
    DzialalnoscK(s);
    DzialalnoscL(s);
    NajemM(s);
    return s;
}

#include "TVatR_7Frm.h"

#include "VatROkres.h"
#include "records/vat/VatRFormTexts.h"

namespace {

using R = TVatR;
using C = ScreenCells<R>;

using vatr_screen::Text;

CellDescription<R> Boxes(int pole, const char* caption, void (R::*setter)(int, bool),
                         const QStringList& texts) {
    return C::Boxes(pole, QString::fromUtf8(caption), setter, {texts.begin(), texts.end()});
}

// A group of boxes stacked on the left, the period of the next position beside them.
std::vector<CellDescription<R>> GroupAndPeriod(CellDescription<R> group, int pole, const char* caption,
                                               const char* yearName, int R::*miesiac, int R::*rok) {
    std::vector<CellDescription<R>> row = {group.Vertical().Span(6)};
    for (CellDescription<R>&c : vatr_screen::Okres<R>(
             pole, QString::fromUtf8(caption), QStringLiteral("F%1a").arg(pole),
             QString::fromLatin1(yearName), miesiac, rok, [pole](R&r, int v) { r.SetOkresMiesiac(pole, v); },
             [pole](R&r, int v) { r.SetOkresRok(pole, v); }, 3))
        row.push_back(c);
    return row;
}

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("TabMain"), QStringLiteral("ScrollBox1"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({Text(1, "Numer Identyfikacji Podatkowej", &R::P1, "FNip")
                 .Masked(QStringLiteral("#############;1;_"))
                 .Span(5),
             C::Frame(2, QStringLiteral("Numer dokumentu")).Span(4),
             C::Frame(3, QStringLiteral("Status")).Span(3)});
    top.Row({C::Note(QStringLiteral("VAT-R\nZGŁOSZENIE REJESTRACYJNE W ZAKRESIE\nPODATKU OD TOWARÓW I USŁUG"))
                 .Span(12)});
    top.Row({C::Note(QStringLiteral(
                         "Podstawa prawna: Art. 96 ust. 1, 4 i 12 oraz art. 97 ust. 1 ustawy z dnia 11 "
                         "marca 2004 r. o podatku od towarów i usług.\nMiejsce składania: Urząd "
                         "skarbowy, do którego adresowane jest zgłoszenie."))
                 .Span(12)});

    SectionDescription<R>& c =
        page.Add(QStringLiteral("C. CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA ORAZ INFORMACJA DOTYCZĄCA"));
    c.Row({C::Note(QStringLiteral("WŁAŚCIWOŚCI URZĘDU SKARBOWEGO")).Span(12)});
    c.Row({Boxes(4, "Cel złożenia zgłoszenia", &R::SetCel,
                 {QStringLiteral("1. rejestracyjny"), QStringLiteral("2. aktualizacja danych")})
               .Span(12)});
    c.Row({Text(5, "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie", &R::P5, "FUrzad")
               .Completes(LookupSource::Urzedy)
               .Span(12)});
    c.Row(
        {C::Memo(6,
                 QStringLiteral("Organ podatkowy obcego państwa, w którym podatnik jest zarejestrowany, wraz "
                                "z adresem"),
                 &R::P6)
             .Span(12)});
    c.Row(
        {C::Note(QStringLiteral("Poz.7 i 8 należy wypełnić tylko w przypadku zgłoszenia w celu aktualizacji "
                                "danych. "))
             .Span(12)});
    c.Row({Boxes(7, "Zmiana właściwości urzędu skarbowego", &R::SetZmianaUrzedu,
                 {QStringLiteral("1. nie"), QStringLiteral("2. tak")})
               .Span(4),
           Text(8, "Poprzedni urząd skarbowy", &R::P8).Span(8)});

    SectionDescription<R>& b = page.Add(QStringLiteral("B. DANE PODATNIKA"));
    b.Row({C::Note(QStringLiteral("B.1. DANE IDENTYFIKACYJNE")).Span(12)});
    b.Row({Boxes(9, "Rodzaj podatnika", &R::SetRodzajPodatnika,
                 {QStringLiteral("1. podatnik niebędący osobą fizyczną"), QStringLiteral("2. osoba fizyczna"),
                  QStringLiteral("3. osoba zagraniczna")})
               .Span(12)});
    b.Row({Text(10, "Nazwa pełna * / Nazwisko, pierwsze imię, drugie imię **", &R::P10, "FNazwa").Span(12)});
    b.Row({Text(11, "Nazwa skrócona * / Imię ojca, imię matki **", &R::P11, "FNazwaSkr").Span(12)});
    b.Row({Text(12, "Numer identyfikacyjny REGON * / Numer ewidencyjny PESEL **", &R::P12)
               .Masked(QStringLiteral("##############;1;_"))
               .Span(7),
           C::Date(13, QStringLiteral("Data rozpoczęcia działalności * / Data urodzenia **"), &R::P13)
               .Span(5)});

    vatr_screen::Adres<R>(page, 14,
                          {&R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19, &R::P20, &R::P21, &R::P22,
                           &R::P23, &R::P24, &R::P25, &R::P26},
                          "FFaks");

    SectionDescription<R>& b3 =
        page.Add(QStringLiteral("B.3. DANE DODATKOWE PODATNIKA BĘDĄCEGO OSOBĄ ZAGRANICZNĄ"));
    b3.Row(
        {Text(27, "Numer VAT nadany w innym państwie członkowskim, wraz z kodem kraju", &R::P27).Span(12)});
}

void Page2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &2"), QStringLiteral("Tab2"), QStringLiteral("ScrollBox2"));
    SectionDescription<R>& c =
        page.Add(QStringLiteral("C. OBOWIĄZEK PODATKOWY W ZAKRESIE PODATKU OD TOWARÓW I USŁUG"));
    c.Row({C::Note(QStringLiteral("C.1. OKOLICZNOŚCI OKREŚLAJĄCE OBOWIĄZEK PODATKOWY")).Span(12)});
    c.Row({Boxes(28, "Ogólne informacje", &R::SetOgolneInformacje, vatrtexts::OgolneInformacje())
               .Vertical()
               .Span(8),
           C::Date(29, QStringLiteral("Data powstania obowiązku"), &R::P29).FaceColoured().Span(4)});
    c.Row(GroupAndPeriod(
        Boxes(30, "Rozliczanie podatku metodą kasową", &R::SetMetodaKasowa, vatrtexts::MetodaKasowa()), 31,
        "Kwartał, miesiąc/rok", "F31b", &R::P31a, &R::P31b));
    c.Row(GroupAndPeriod(Boxes(32, "Składanie deklaracji za okresy kwartalne", &R::SetOkresyKwartalne,
                               vatrtexts::OkresyKwartalne()),
                         33, "Kwartał/rok", "f33b", &R::P33a, &R::P33b));
    c.Row(GroupAndPeriod(
        Boxes(34, "Szczególne procedury", &R::SetSzczegolneProcedury, vatrtexts::SzczegolneProcedury()), 35,
        "Miesiąc/rok", "F35b", &R::P35a, &R::P35b));

    SectionDescription<R>& c2 = page.Add(QStringLiteral("C.2. INFORMACJE DOTYCZĄCE SKŁADANIA DEKLARACJI"));
    c2.Row(GroupAndPeriod(
        Boxes(36, "Podatnik będzie składał deklaracje", &R::SetFormularzeVat, vatrtexts::FormularzeVat()), 37,
        "Kwartał, miesiąc/rok", "F37b", &R::P37a, &R::P37b));

    SectionDescription<R>& c3 = page.Add(QStringLiteral("C.3. INFORMACJA O ZAŁĄCZNIKU"));
    c3.Row({Boxes(38, "Do zgłoszenia dołączono VAT-R/UE", &R::SetZalacznikVatRUE,
                  {QStringLiteral("1. tak"), QStringLiteral("2. nie")})
                .Span(12)});

    SectionDescription<R>& d =
        page.Add(QStringLiteral("D. OŚWIADCZENIE I PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"));
    d.Row({Text(39, "Imię", &R::P39).Completes(LookupSource::Imiona).Span(4),
           Text(40, "Nazwisko", &R::P40).Span(8)});
    d.Row({Text(41, "Telefon kontaktowy", &R::P41).Span(4), Text(42, "Adres e-mail", &R::P42).Span(8)});
    d.Row({C::Date(43, QStringLiteral("Data wypełnienia"), &R::P43).Span(4),
           C::Frame(44, QStringLiteral("Podpis podatnika lub osoby reprezentującej podatnika")).Span(8)});

    SectionDescription<R>& e = page.Add(QStringLiteral("E. ADNOTACJE URZĘDU SKARBOWEGO"));
    e.Row({C::Frame(45, QStringLiteral("Uwagi urzędu skarbowego")).Span(12)});
    e.Row({C::Frame(46, QStringLiteral("Identyfikator przyjmującego formularz")).Span(6),
           C::Frame(47, QStringLiteral("Podpis przyjmującego formularz")).Span(6)});
}

} // namespace

ScreenDescription<TVatR> TVatR_7Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("VatR_7Frm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Grid;
    // The frames of the periods keep the face colour.
    s.PaintedKinds = {CellKind::Amount, CellKind::Text, CellKind::Date, CellKind::Memo};
    Page1(s);
    Page2(s);
    return s;
}

TVatR_7Frm::TVatR_7Frm(QWidget* parent) : EntryScreen<TVatR>(Description(), parent) {}

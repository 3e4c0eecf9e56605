/*
 * Builds the single page of the VAT-Z screen, with the Polish captions written out here rather
 * than taken from a sheet. Description() sets the window's properties and has Page1 add the
 * sections from top to bottom, each as rows of cells that join a position number and caption to a
 * record member or setter. The constructor hands the finished description to EntryScreen, so a
 * change of layout or binding is made in Page1 alone.
 */
#include "TVatZ_4Frm.h"

#include "VatROkres.h"

namespace {

using R = TVatZ_4;
using C = ScreenCells<R>;

using vatr_screen::Text;

// The spans in each row add up to 12, so widening one cell means narrowing its neighbours by as
// much.
void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &1"), QStringLiteral("TabMain"), QStringLiteral("ScrollBox2"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({Text(1, "Numer Identyfikacji Podatkowej", &R::P1, "FNip")
                 .Masked(QStringLiteral("#############;1;_"))
                 .Span(5),
             C::Frame(2, QStringLiteral("Numer dokumentu")).Span(4),
             C::Frame(3, QStringLiteral("Status")).Span(3)});
    top.Row({C::Note(QStringLiteral("VAT-Z\nZGŁOSZENIE O ZAPRZESTANIU WYKONYWANIA CZYNNOŚCI\n"
                                    "PODLEGAJĄCYCH OPODATKOWANIU PODATKIEM OD TOWARÓW I USŁUG"))
                 .Span(12)});
    top.Row(
        {C::Note(QStringLiteral("Podstawa prawna: Art. 96 ust. 6 ustawy z dnia 11 marca 2004 r. o podatku od "
                                "towarów i usług.\nSkładający: Podatnik, który zaprzestał wykonywania "
                                "czynności podlegających opodatkowaniu."))
             .Span(12)});

    SectionDescription<R>& a = page.Add(QStringLiteral("A. MIEJSCE SKŁADANIA ZGŁOSZENIA"));
    a.Row({Text(4, "Naczelnik urzędu skarbowego, do którego adresowane jest zgłoszenie", &R::P4, "FUrzad")
               .Completes(LookupSource::Urzedy)
               .Span(12)});

    SectionDescription<R>& b = page.Add(QStringLiteral("B. DANE PODATNIKA"));
    b.Row({C::Note(QStringLiteral("B.1. DANE IDENTYFIKACYJNE * / DANE PERSONALNE **")).Span(12)});
    // The choice is handed to a setter of the record instead of being bound to a member, as the
    // text cells are.
    b.Row({C::Boxes(
               5, QStringLiteral("Rodzaj podatnika (zaznaczyć właściwy kwadrat):"), &R::SetRodzajPodatnika,
               {QStringLiteral("1. podatnik niebędący osobą fizyczną"), QStringLiteral("2. osoba fizyczna")})
               .Span(12)});
    b.Row({Text(6, "Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **", &R::P6, "FNazwa").Span(12)});

    // The array has to follow the order of positions 7 to 19, since only the first number is
    // passed: element k belongs to position 7 + k, which puts P19 at index 12.
    vatr_screen::Adres<R>(page, 7,
                          {&R::P7, &R::P8, &R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                           &R::P16, &R::P17, &R::P18, &R::P19},
                          "FFax");

    // The heading's sentence runs on into the note in the first row, so the two strings have to be
    // changed together.
    SectionDescription<R>& c =
        page.Add(QStringLiteral("C. ZGŁOSZENIE O ZAPRZESTANIU WYKONYWANIA CZYNNOŚCI PODLEGAJĄCYCH"));
    c.Row({C::Note(QStringLiteral("OPODATKOWANIU PODATKIEM OD TOWARÓW I USŁUG")).Span(12)});
    // The empty note fills the right half of the row and keeps the date to six columns.
    c.Row({C::Date(20, QStringLiteral("Data zaprzestania wkonywania czynności"), &R::P20).Span(6),
           C::Note(QString()).Span(6)});
    c.Row(
        {C::Boxes(21,
                  QStringLiteral("Przyczyna zaprzestania wkonywania czynności (zaznaczyć właściwy kwadrat):"),
                  &R::SetPrzyczyna,
                  {QStringLiteral("1. likwidacja"), QStringLiteral("2. upadłość"),
                   QStringLiteral("3. śmierć podatnika"), QStringLiteral("4. inna")})
             .Span(12)});
    c.Row({Text(22,
                "Urząd skarbowy, w którym złożono ostatnią deklarację podatkową dla podatku od towarów i "
                "usług",
                &R::P22)
               .Completes(LookupSource::Urzedy)
               .Span(12)});
    // The vector holds the month cell first and the year cell second, both three columns wide. The
    // edits show P23Mies and P23Rok but write through SetOkresMiesiac and SetOkresRok, which
    // leaves the record free to decide what it takes.
    std::vector<CellDescription<R>> okres = vatr_screen::Okres<R>(
        23,
        QStringLiteral("Kwartał, miesiąc/rok, za który podatnik złożył (złoży) ostatnią deklarację "
                       "podatkową"),
        QStringLiteral("F23a"), QStringLiteral("F23b"), &R::P23Mies, &R::P23Rok,
        [](R& r, int v) { r.SetOkresMiesiac(v); }, [](R& r, int v) { r.SetOkresRok(v); }, 3);
    // The position's caption over the month, the year beside it.
    okres[0] = okres[0].Span(8);
    // The stroke goes in at index 1, between month and year. The widths then come to 8 + 1 + 3 =
    // 12, a full row; the year keeps the 3 passed to Okres.
    okres.insert(okres.begin() + 1, C::Note(QStringLiteral("/")).Span(1));
    c.Row(okres);

    SectionDescription<R>& d =
        page.Add(QStringLiteral("D. OŚWIADCZENIE I PODPIS PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"));
    d.Row({Text(24, "Imię", &R::P24, "FImie").Completes(LookupSource::Imiona).Span(4),
           Text(25, "Nazwisko", &R::P25, "FNazwisko").Span(8)});
    d.Row({C::Date(26, QStringLiteral("Data wypełnienia zgłoszenia"), &R::P26)
               .Named(QStringLiteral("FDataDekl"))
               .Span(4),
           C::Frame(27, QStringLiteral("Podpis podatnika lub osoby reprezentującej podatnika")).Span(8)});

    SectionDescription<R>& e = page.Add(QStringLiteral("E. ADNOTACJE URZĘDU SKARBOWEGO"));
    // Frames take a number and a caption but no member, so positions 28 to 30 store nothing in the
    // record, like the frames 2, 3 and 27 above.
    e.Row({C::Frame(28, QStringLiteral("Uwagi urzędu skarbowego")).Span(12)});
    e.Row({C::Frame(29, QStringLiteral("Identyfikator przyjmującego formularz")).Span(6),
           C::Frame(30, QStringLiteral("Podpis przyjmującego formularz")).Span(6)});
}

} // namespace

ScreenDescription<TVatZ_4> TVatZ_4Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("VatZ_4Frm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Grid;
    // The frames of the period keep the face colour.
    s.PaintedKinds = {CellKind::Amount, CellKind::Text, CellKind::Date, CellKind::Memo};
    Page1(s);
    return s;
}

// Description() is static, so it can run for the base class's argument before this form is
// constructed.
TVatZ_4Frm::TVatZ_4Frm(QWidget* parent) : EntryScreen<TVatZ_4>(Description(), parent) {}

/*
 * Builds the window as data: Description sets the window's properties, lets Page1 and Page2 append
 * their tabs, and the constructor hands the result to the base class. The small helpers turn a
 * position number into a cell, tied to the record by that number or by a member pointer. Captions
 * come partly from the sheet's table and partly from literals, so a change of wording may belong
 * in either place. Each section is filled before the next is added, so no section reference is
 * used after a later page.Add.
 */
#include "TCit2_16Frm.h"

#include "sheets/cit/FCit2Captions.h"

namespace {

using R = TCit2;
using C = ScreenCells<R>;

constexpr CaptionTable Sheet(Cit2Captions);

// The form's caption of position k, or of its box `box`.
QString Words(int k, int box = 0) {
    // The table holds UTF-8 bytes; decoding them as Latin-1 would garble the Polish letters. Box 0
    // means the position itself, and boxes count from 1.
    return QString::fromUtf8(Sheet(k, box));
}

// The amount editors without a format of their own show the currency format.
CellDescription<R> Kwota(int pole, const QString& format = QString()) {
    // The caption stays empty because the wording stands in a note or heading cell next to or
    // above the editor.
    return C::Amount(pole, QString(), format);
}
// For positions the user sees but does not type. The format has no default, so each call must
// choose between Zloty and Money.
CellDescription<R> Suma(int pole, LabelFormat format) {
    return C::Computed(pole, format);
}
// A row of parts D to G: the form's description of the box's position, then the box.
std::vector<CellDescription<R>> Row(CellDescription<R> box) {
    // 9 + 3 fills the twelve columns. The description is looked up by the box's own Pole, so text
    // and box cannot name different positions.
    return {C::Note(Words(box.Pole)).Span(9), box.Span(3)};
}
// A text of the record captioned as its position is on the form, its control named `name`
// (empty: after the position).
CellDescription<R> Text(int pole, QString R::*member, const char* name = "") {
    return C::Text(pole, Words(pole), member).Named(QString::fromLatin1(name));
}
// A date stored as soon as its edit is left, through the setter given.
CellDescription<R> DateOnExit(int pole, const char* text, const char* name, QDate R::*member,
                              void (*set)(R&, const QDate&)) {
    // The reader and the writer must agree on QDate: the first puts one into the RecordValue, the
    // second takes one out with std::get. Both lambdas capture by value because they are called
    // after this function has returned. Since `set` is a plain function pointer, callers can pass
    // only lambdas that capture nothing.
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
    // The mask's ten digits and three hyphens make 13 characters, which is also the MaxLen and the
    // width text_limits gives the NIP column. Change them together.
    top.Row({Text(1, &R::P1, "FNip").Masked(QStringLiteral("999-99-99-999;1;_")).MaxLen(13).Span(5),
             C::Frame(2, QStringLiteral("Numer dokumentu")).Span(4), C::Frame(3, Words(3)).Span(3)});
    top.Row({C::Note(QStringLiteral("CIT-2")).Span(2),
             C::Note(QStringLiteral(
                         "DEKLARACJA O WYSOKOŚCI DOCHODU (STRATY) OSIĄGNIĘTEGO PRZEZ PODATNIKA PODATKU "
                         "DOCHODOWEGO OD OSÓB PRAWNYCH I NALEŻNYCH ZALICZEK MIESIĘCZNYCH"))
                 .Span(10)});
    // The start date is assigned straight to P4, but the end date goes through the record's
    // SetDoDnia. Keep that call: writing P5 directly would bypass whatever else the setter does.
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
    a.Row({Text(6, &R::P6, "FUrzad").Completes(LookupSource::Urzedy).Span(12)});
    // The captions are listed in box order, 1 then 2, matching the box number that SetCel
    // receives.
    a.Row({C::Boxes(7, QStringLiteral("Cel złożenia deklaracji"), &R::SetCel, {Words(7, 1), Words(7, 2)})
               .Span(12)});

    SectionDescription<R>& b = page.Add(QStringLiteral("B. DANE PODATNIKA"));
    b.Row({C::Note(QStringLiteral("B.1. DANE IDENTYFIKACYJNE")).Span(12)});
    b.Row({Text(8, &R::P8, "FNazwa").Span(12)});
    // House number, flat number and postal code have no lookup and are typed freely; the other
    // address fields complete from a list. Each of the three rows adds up to twelve columns, such
    // as 4 + 4 + 2 + 2.
    SectionDescription<R>& adres = page.Add(QStringLiteral("B.2 ADRES SIEDZIBY"));
    adres.Row({Text(9, &R::P9, "FKraj").Completes(LookupSource::Kraje).Span(3),
               Text(10, &R::P10, "FWojew").Completes(LookupSource::Wojew).Span(5),
               Text(11, &R::P11, "FPowiat").Completes(LookupSource::Powiaty).Span(4)});
    adres.Row({Text(12, &R::P12, "FGmina").Completes(LookupSource::Gminy).Span(4),
               Text(13, &R::P13, "FUlica").Completes(LookupSource::Ulice).Span(4),
               Text(14, &R::P14, "FPosesja").Span(2), Text(15, &R::P15, "FLokal").Span(2)});
    adres.Row({Text(16, &R::P16, "FMiasto").Completes(LookupSource::Miasta).Span(5),
               Text(17, &R::P17, "FKodPoczt").Span(3),
               Text(18, &R::P18, "FPoczta").Completes(LookupSource::Poczty).Span(4)});

    // Fifteen columns instead of twelve, so that five amounts of three columns stand side by side.
    SectionDescription<R>& c =
        page.Add(QStringLiteral("C. USTALENIE DOCHODU / STRATY"), SectionStyle::Framed, 15);
    c.Row({C::Heading(Words(19)).Span(3), C::Heading(Words(20)).Span(3), C::Heading(Words(21)).Span(3),
           C::Heading(Words(22)).Span(3), C::Heading(Words(23)).Span(3)});
    c.Row({Kwota(19).Span(3), Kwota(20).Span(3), Kwota(21).Span(3), Suma(22, LabelFormat::Money).Span(3),
           Suma(23, LabelFormat::Money).Span(3)});
    // The note's twelve columns push position 24 into the last three, under the heading of
    // position 23.
    c.Row(
        {C::Note(QStringLiteral("Straty, o których mowa w art. 7 ust. 3 pkt 2-4 i ust. 4a ustawy")).Span(12),
         Kwota(24).Span(3)});
    // After nine columns of note, position 25 falls under the heading of 22 and position 26 under
    // that of 23. Changing one span here breaks that alignment.
    c.Row({C::Note(Words(25)).Span(9), Suma(25, LabelFormat::Money).Span(3),
           Suma(26, LabelFormat::Money).Span(3)});

    SectionDescription<R>& d = page.Add(QStringLiteral("D. USTALENIE PODSTAWY OPODATKOWANIA"));
    d.Row({C::Note(QStringLiteral("D.1. DOCHODY (PRZYCHODY) WOLNE I ODLICZENIA OD DOCHODU")).Span(12)});
    d.Row(Row(Kwota(27)));
    d.Row(Row(Kwota(28)));
    d.Row(Row(Kwota(29)));
    // Positions 27 to 29 are edited, while 30 is only displayed, hence Suma instead of Kwota.
    d.Row(Row(Suma(30, LabelFormat::Money)));
}

void Page2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Strona &2"), QStringLiteral("Tab2"), QStringLiteral("ScrollBox3"));
    SectionDescription<R>& d2 =
        page.Add(QStringLiteral("D.2. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"));
    d2.Row(Row(Kwota(31)));
    d2.Row(Row(Kwota(32)));
    d2.Row(Row(Suma(33, LabelFormat::Money)));

    SectionDescription<R>& d3 = page.Add(QStringLiteral("D.3. PODSTAWA OPODATKOWANIA / STRATA"));
    // The two results differ in format: 34 is shown as Zloty, 35 as Money.
    d3.Row(Row(Suma(34, LabelFormat::Zloty)));
    d3.Row(Row(Suma(35, LabelFormat::Money)));

    SectionDescription<R>& e = page.Add(QStringLiteral("E. OBLICZENIE NALEŻNEGO PODATKU"));
    // Two pairs of note and value share one row, 3 + 3 + 3 + 3, so the Row helper with its 9 + 3
    // split does not fit here.
    e.Row({C::Note(Words(36)).Span(3), C::Rate(36, QString(), QStringLiteral(" %")).Span(3),
           C::Note(Words(37)).Span(3), Suma(37, LabelFormat::Money).Span(3)});
    e.Row(Row(Kwota(38, QStringLiteral("0 zł"))));
    e.Row(Row(Suma(39, LabelFormat::Zloty)));

    SectionDescription<R>& f = page.Add(QStringLiteral("F. USTALENIE ZOBOWIĄZANIA PODATKOWEGO"));
    // The note and the amount take 8 + 3 columns, leaving one for the button. Its handler
    // overwrites whatever position 40 held, and goes through SetValue by position number instead
    // of touching a member.
    f.Row({C::Note(Words(40)).Span(8),
           C::Button(QStringLiteral("WstawBtn"), QStringLiteral("Wczytaj z poprzedniej deklaracji"),
                     [](R& r) { r.SetValue(40, r.GetPreviousAdvances()); }),
           Kwota(40, QStringLiteral(",0 zł")).Span(3)});
    f.Row(Row(Suma(41, LabelFormat::Zloty)));
    f.Row(Row(Suma(42, LabelFormat::Zloty)));
    f.Row(Row(Kwota(43, QStringLiteral(",0 zł"))));
    f.Row(Row(Suma(44, LabelFormat::Zloty)));

    SectionDescription<R>& g = page.Add(QStringLiteral("G. INNE ZOBOWIĄZANIA PODATKOWE"));
    g.Row(Row(Kwota(45)));
    // The one computed position among the entered ones of this part, and the only cell of the
    // screen marked PrintChecked.
    g.Row(Row(Suma(46, LabelFormat::Zloty).PrintChecked()));
    g.Row(Row(Kwota(47)));
    g.Row(Row(Kwota(48)));

    SectionDescription<R>& h = page.Add(QStringLiteral("H. INFORMACJA O ZAŁĄCZNIKACH"));
    // These cells carry their own captions and are bound to members P49 to P52, unlike the
    // amounts, which are reached by position number alone.
    h.Row({C::Count(49, Words(49), &R::P49).Span(3), C::Count(50, Words(50), &R::P50).Span(3),
           C::Count(51, Words(51), &R::P51).Span(3), C::Count(52, Words(52), &R::P52).Span(3)});

    SectionDescription<R>& i = page.Add(QStringLiteral("I. OŚWIADCZENIE OSÓB ODPOWIEDZIALNYCH"));
    i.Row({Text(53, &R::P53).Span(6), Text(54, &R::P54).Span(6)});
    // DateOnExit decodes UTF-8 itself, so it gets the table's raw text through Sheet(56), not the
    // QString that Words would return.
    i.Row({C::Frame(55, QStringLiteral("Podpisy osób odpowiedzialnych")).Span(6),
           DateOnExit(56, Sheet(56), "FData_Dekl", &R::P56, [](R& r, const QDate& d) { r.P56 = d; }).Span(3),
           C::Frame(57, QString()).Span(3)});

    SectionDescription<R>& j = page.Add(QStringLiteral("J. ADNOTACJE URZĘDU SKARBOWEGO"));
    j.Row({C::Frame(58, Words(58)).Span(6), C::Frame(59, Words(59)).Span(6)});
}

} // namespace

// Static, because the constructor calls it for the base class's argument, before the window itself
// exists. Page1 must run before Page2, since the tabs are appended in call order.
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

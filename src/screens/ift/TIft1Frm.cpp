/*
 * Builds the description of the entry window for TIft1: four tabs whose cells are tied to
 * positions 1 to 75 of the form. Description() sets the window's options and hands one
 * ScreenDescription to four helpers in turn, each of which adds a page and fills its sections row
 * by row. Texts, dates and the memo carry a pointer to a member of the record, the boxes a setter,
 * while the input cells of part D carry only their position number. The constructor passes the
 * finished description to EntryScreen.
 */
#include "TIft1Frm.h"

#include "core/ValueStore.h"

namespace {

using R = TIft1;
using C = ScreenCells<R>;

// Two patterns parted by a semicolon, the second beginning with a minus sign. Both income columns
// of part D share the constant, so they are formatted alike.
const QString Income = QStringLiteral(",0 zł;-,0 zł");

// The caption goes through fromUtf8 because it may hold Polish letters, the name through
// fromLatin1 because the names used here are plain ASCII. With the default empty name the cell is
// returned without a call to Named, as for position 19.
CellDescription<R> Text(int pole, const char* caption, QString R::*member, const char* name = "") {
    CellDescription<R> c = C::Text(pole, QString::fromUtf8(caption), member);
    return *name ? c.Named(QString::fromLatin1(name)) : c;
}

// The spans of each row on this tab add up to 12, such as 4 + 3 + 3 + 2 in the first, so widening
// one cell means narrowing a neighbour.
void DaneIdentyfikacyjne(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Dane identyfikacyjne"), QStringLiteral("TabMain"));
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Group);
    CellDescription<R> od = C::Date(4, QString(), &R::P4).Named(QStringLiteral("FOdDnia"));
    // Positions 4 and 5 are the two ends of one period under one label: the first date's caption
    // is replaced by the joint "4,5." text and the second's is emptied.
    od.Caption = QStringLiteral("4,5. Informacja za okres [Od-Do]");
    CellDescription<R> doDnia = C::Date(5, QString(), &R::P5).Named(QStringLiteral("FDoDnia"));
    doDnia.Caption.clear();
    top.Row({Text(2, "Numer dokumentu", &R::P2).Span(4),
             C::Date(3, QStringLiteral("Data przekazania "), &R::P3).Named(QStringLiteral("F3")).Span(3),
             od.Span(3), doDnia.Span(2)});
    top.Row({Text(6, "Urząd skarbowy, do którego adresowana jest informacja", &R::P6, "FUrzad")
                 .Completes(LookupSource::Urzedy)
                 .Span(12)});

    SectionDescription<R>& b =
        page.Add(QStringLiteral("B. Dane płatnika/podmiotu wypłacającego należność"), SectionStyle::Group);
    // Thirteen characters fit a NIP of ten digits written with three hyphens.
    b.Row({Text(1, "Identyfikator podatkowy NIP płatnika", &R::P1, "FNIP").MaxLen(13).Span(4),
           C::Boxes(7, QStringLiteral("Rodzaj płatnika/podmiotu"), &R::SetRodzajPlatnika,
                    {QStringLiteral("1. płatnik/podmiot niebędący osobą fizyczną"),
                     QStringLiteral("2. osoba fizyczna")})
               .Span(8)});
    b.Row({C::Memo(8, QStringLiteral("Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **"), &R::P8)
               .Named(QStringLiteral("FNazwa"))
               .Span(12)});
    b.Row({Text(9, "Kraj", &R::P9, "FKraj").Completes(LookupSource::Kraje).Span(3),
           Text(10, "Województwo", &R::P10, "FWojew").Completes(LookupSource::Wojew).Span(5),
           Text(11, "Powiat", &R::P11, "FPowiat").Completes(LookupSource::Powiaty).Span(4)});
    b.Row({Text(12, "Gmina", &R::P12, "FGmina").Completes(LookupSource::Gminy).Span(4),
           Text(13, "Ulica", &R::P13, "FUlica").Completes(LookupSource::Ulice).Span(4),
           Text(14, "Nr domu", &R::P14, "FPosesja").MaxLen(10).Span(2),
           Text(15, "Nr lokalu", &R::P15, "FLokal").MaxLen(10).Span(2)});
    b.Row({Text(16, "Miejscowość", &R::P16, "FMiasto").Completes(LookupSource::Miasta).Span(5),
           Text(17, "Kod pocztowy", &R::P17, "FKodPoczt").MaxLen(10).Span(3),
           Text(18, "Poczta", &R::P18, "FPoczta").Completes(LookupSource::Poczty).Span(4)});
    b.Row({C::Note(QStringLiteral("* - płatnik/podmiot niebędący osobą fizyczną")).Span(6),
           C::Note(QStringLiteral("** - płatnik/podmiot będący osobą fizyczną")).Span(6)});
}

void Odbiorca(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C."), QStringLiteral("TabSheet1"));
    SectionDescription<R>& c = page.Add(QStringLiteral("C. Dane odbiorcy należności"), SectionStyle::Group);
    // The recipient's first name completes from Imiona, the father's from Meskie and the mother's
    // from Zenskie. Description() lists the same three dictionaries in Opens, so a new kind of
    // name lookup here may need an entry there.
    c.Row({Text(19, "Nazwisko", &R::P19).Span(6),
           Text(20, "Imię", &R::P20).Completes(LookupSource::Imiona).Span(6)});
    c.Row({Text(21, "Imię ojca", &R::P21).Completes(LookupSource::Meskie).Span(6),
           Text(22, "Imię matki", &R::P22).Completes(LookupSource::Zenskie).Span(6)});
    c.Row({C::Date(23, QStringLiteral("Data urodzenia"), &R::P23).Span(4),
           Text(24, "Miejsce urodzenia", &R::P24).Span(8)});
    c.Row({Text(25, "Numer identyfikacyjny podatnika", &R::P25).Span(6),
           Text(26, "Rodzaj numeru identyfikacyjnego", &R::P26).Span(6)});
    c.Row({Text(27, "Kraj", &R::P27).Completes(LookupSource::Kraje).Span(4),
           Text(28, "Miejscowość", &R::P28).Completes(LookupSource::Miasta).Span(5),
           Text(29, "Kod pocztowy", &R::P29).Span(3)});
    c.Row({Text(30, "Ulica", &R::P30).Completes(LookupSource::Ulice).Span(6),
           Text(31, "Nr domu", &R::P31).Span(3), Text(32, "Nr lokalu", &R::P32).Span(3)});
}

struct IncomeRow {
    const char* Symbol;
    const char* Kind;
};

// The index of an entry decides both its "D.n." number and its four positions, so an entry
// inserted in the middle moves the later ones onto other positions. The table needs at least
// TIft1::Wierszy entries, because the loop in Przychody is bounded by that constant and not by the
// table's length.
constexpr IncomeRow IncomeRows[] = {
    {"8", "Przychody z tytułu żeglugi morskiej i śródlądowej oraz transportu lotniczego"},
    {"10", "Dywidendy"},
    {"11", "Odsetki"},
    {"12", "Należności licencyjne"},
    {"14", "Dochody z wolnych zawodów"},
    {"16", "Wynagrodzenie dyrektorów"},
    {"17", "Dochody z działalności artystycznej lub sportowej"},
    {"18", "Emerytury, renty i inne świadczenia"},
    {"21", "Inne dochody"},
    {"99", "Przychody określone zgodnie z art. 29-30a ustawy"},
};

void Przychody(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D."), QStringLiteral("TabSheet2"));
    // This section is laid out in 14 columns. The headings and the income rows use the same spans,
    // 1 + 4 + 3 + 3 + 1 + 2 = 14, and have to be changed together to stay aligned.
    SectionDescription<R>& d = page.Add(QString(), SectionStyle::Group, 14);
    d.Row({C::Note(QStringLiteral(
                       "D. RODZAJE PRZYCHODÓW (DOCHODÓW) I WYSOKOŚĆ POBRANEGO ZRYCZAŁTOWANEGO PODATKU"))
               .Span(14)});
    d.Row({C::Heading(QStringLiteral("Symbol")).Span(1),
           C::Heading(QStringLiteral("Rodzaj przychodu")).Span(4),
           C::Heading(QStringLiteral("Przychód zwolniony")).Span(3),
           C::Heading(QStringLiteral("Przychód do opodatkowania")).Span(3),
           C::Heading(QStringLiteral("Stawka %")).Span(1),
           C::Heading(QStringLiteral("Podatek pobrany")).Span(2)});
    for (int row = 0; row < TIft1::Wierszy; ++row) {
        // Four positions per row: row 0 takes 33 to 36 and row 9 takes 69 to 72, just before
        // position 73 on the next tab. Within a row the offsets are 0 for exempt income, 1 for
        // taxable income, 2 for the rate and 3 for the tax.
        const int first = 33 + 4 * row;
        // The row number is put in before the kind is appended, so a percent sign in the kind's
        // text could not be taken for a placeholder.
        d.Row(
            {C::Note(QString::fromLatin1(IncomeRows[row].Symbol)).Span(1),
             C::Note(QStringLiteral("D.%1. ").arg(row + 1) + QString::fromUtf8(IncomeRows[row].Kind)).Span(4),
             C::Amount(first, QString(), Income).Span(3), C::Amount(first + 1, QString(), Income).Span(3),
             C::Rate(first + 2).Span(1), C::Computed(first + 3, LabelFormat::Zloty).Span(2)});
    }
}

void Oswiadczenie(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("E."), QStringLiteral("TabSheet5"));
    SectionDescription<R>& e = page.Add(QString(), SectionStyle::Group);
    e.Row({C::Note(QStringLiteral(
                       "E. OŚWIADCZENIE PŁATNIKA/PODMIOTU LUB OSOBY WYZNACZONEJ PRZEZ PŁATNIKA/PODMIOT"))
               .Span(12)});
    e.Row({Text(73, "Imię", &R::P73).Completes(LookupSource::Imiona).Span(4),
           Text(74, "Nazwisko", &R::P74).Span(5),
           C::Date(75, QStringLiteral("Data wypełnienia"), &R::P75).Span(3)});
}

} // namespace

ScreenDescription<TIft1> TIft1Frm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("Ift1Frm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Labelled;
    s.WeryfCaption = QStringLiteral("Weryfikacja");
    s.Width = 781;
    s.Height = 427;
    s.Opens = {Dictionary::Imiona, Dictionary::Meskie, Dictionary::Zenskie};
    s.OpensAfterLoad = true;
    s.OnClose = [] {
        CloseMeskie();
        CloseZenskie();
    };
    // Each helper adds its own page, so the order of these calls is the order in which the pages
    // are added.
    DaneIdentyfikacyjne(s);
    Odbiorca(s);
    Przychody(s);
    Oswiadczenie(s);
    return s;
}

// Description() is static, so it can run here before the base class has been constructed.
TIft1Frm::TIft1Frm(QWidget* parent) : EntryScreen<TIft1>(Description(), parent) {}

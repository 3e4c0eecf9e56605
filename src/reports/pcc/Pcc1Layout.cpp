#include "Pcc1Layout.h"

#include "PccPoints.h"
#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "sheets/pcc/FPcc1Captions.h"
#include "sheets/pcc/FPcc1Wsp.h"

namespace {

using namespace sheet;

const SheetCaptioned W{Pcc1Captions, Pcc1Headings};
const PccPoints P{Pcc1Wsp};

// The form's lines of the three rows of the address whose country is position k.
std::array<double, 3> AddressLines(int k) {
    return {P.Y(k), P.Y(k + 3), P.Y(k + 7)};
}

constexpr double BandW = 190;

// The band lies 10 mm right of and 5 mm below the sheet's corner on all four pages.
constexpr PageMargins Margins{5, 10, 10, 10};
constexpr double Foot = 283; // the edition mark

const QString NotNatural = QStringLiteral("* - dotyczy podatnika niebędącego osobą fizyczną");
const QString Natural = QStringLiteral("** - dotyczy podatnika będącego osobą fizyczną");

PageDescription NewPcc1Page() {
    return NewPage(QStringLiteral("PCC-1"), Margins);
}

PageDescription Page1() {
    PageDescription p = NewPcc1Page();
    Writer s{p};
    s.Box(0, 0, 75, 15, W(1));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), P.X(1) - 1, P.Y(1) - 1, 69, 4.5));
    s.Box(75, 0, 75, 15, W(2));
    s.Add(page::NipCells(QStringLiteral("F2"), QStringLiteral("P2"), P.X(2) - 1, P.Y(2) - 1, 69, 4.5));
    s.GreyBox(150, 0, 40, 15, W(3));

    s.Add(page::Label(0, 16, 22, 9, QStringLiteral("PCC-1")).Font(16, true));
    s.Add(page::Label(22, 19, 8, 5, QStringLiteral("(3)")).Font(8));
    s.Add(page::Label(32, 16, 158, 6,
                      QStringLiteral("DEKLARACJA W SPRAWIE PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH"))
              .Font(10, true));
    s.GreyBox(0, 28, 35, 13, W(4));
    s.Box(35, 28, 70, 13, W(5));
    s.Date(Field(5), Member(5), P.X(5), P.Y(5), 4.5);
    s.GreyMemo(
        0, 42, BandW, 31,
        QStringLiteral("Podstawa prawna: Art. 10 ust. 1 ustawy z dnia 9 września 2000 r. o podatku od "
                       "czynności cywilnoprawnych (Dz. U. z 2005 r. Nr 41, poz. 399, z późn. zm.).\n"
                       "Składający: Podatnicy podatku od czynności cywilnoprawnych, z wyjątkiem podatników "
                       "dokonujących zapłaty podatku na rachunek płatnika.\n"
                       "Termin składania: W terminie 14 dni od dnia powstania obowiązku podatkowego.\n"
                       "Miejsce składania: Urząd skarbowy właściwy ze względu na miejsce położenia rzeczy "
                       "lub miejsce wykonywania prawa majątkowego, siedzibę lub miejsce zamieszkania "
                       "nabywcy albo siedzibę spółki."));
    s.Heading(75, W.Heading("A."), 5);
    s.TextTo(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, 80, BandW, P.Y(6), W(6));
    s.Heading(91.5, W.Heading("B."), 5);
    s.Grey(0, 96.5, 95, 4, NotNatural, 7);
    s.Grey(95, 96.5, 95, 4, Natural, 7);
    s.Heading(100.5, W.Heading("B.1."), 4.5, 8);
    s.GreyBox(0, 105, BandW, 14, W(7));
    s.Checks(W.Squares(7, {P.Square("P7_1", 108, 80), P.Square("P7_2", 109, 45)}));
    s.Lines(QStringLiteral("FNazwa"), QStringLiteral("P8"), 0, 119, BandW, 15, P.Y(8), W(8), 6);
    s.TextTo(9, 0, 134, 92, P.Y(9), W.Words(9));
    s.TextTo(10, 92, 134, 98, P.Y(10), W.Words(10));
    s.Heading(142.5, W.Heading("B.2."), 4.5, 8);
    s.Y = 147;
    W.AddressRows(s, 11, AddressLines(11), {45, 135, 53, 150, 170, 86, 127});
    s.GreyBox(0, 176.5, BandW, 19.5, W(21));
    s.Checks(W.Squares(21, {P.Square("P21_1", 110, 30), P.Square("P21_2", 111, 33),
                            P.Square("P21_3", 112, 34), P.Square("P21_4", 113, 45)}));

    s.Heading(196, W.Heading("C."), 5);
    s.GreyMemo(
        0, 201, BandW, 10,
        QStringLiteral("Część C wypełnia się w przypadku, gdy obowiązek podatkowy ciąży solidarnie na "
                       "kilku podatnikach. Dane pozostałych podatników wykazuje się w załączniku PCC-1/A."));
    s.Heading(211, W.Heading("C.1."), 4.5, 8);
    // The form writes the name of 23 7 mm under the squares of 22 (that of 8 7.5 mm under
    // those of 7): the line between 22 and 23 keeps 3 mm above the name, as in part B.1.
    s.GreyBox(0, 215.5, BandW, 13.5, W(22));
    s.Checks(W.Squares(22, {P.Square("P22_1", 114, 80), P.Square("P22_2", 115, 45)}));
    s.Lines(QStringLiteral("F23"), QStringLiteral("P23"), 0, 229, BandW, 15.5, P.Y(23), W(23), 6);
    s.TextTo(24, 0, 244.5, 100, P.Y(24), W.Words(24));
    s.TextTo(25, 100, 244.5, 90, P.Y(25), W.Words(25));
    s.Edition(QStringLiteral("PCC-1"), QStringLiteral("(3)"), 1, 4, Foot);
    return p;
}

// The kind of transaction of row k of part F.1 (from 0), numbered: the form's caption of the
// row's base.
QString Kind(int k, int base) {
    return QStringLiteral("%1. %2").arg(k + 1).arg(W.Words(base));
}

// The columns of part F.1: the kind, the base, the rate and the tax.
constexpr double BaseX = 70, RateX = 112, TaxX = 139;

PageDescription Page2() {
    PageDescription p = NewPcc1Page();
    Writer s{p};
    s.Heading(5, W.Heading("C.2."), 5, 8);
    s.Y = 10;
    W.AddressRows(s, 26, AddressLines(26), {46, 138, 58, 151, 171, 89, 127}, false);
    s.GreyBox(0, 41, BandW, 18, W(36));
    s.Checks(
        W.Squares(36, {P.Square("P36_1", 116, 37), P.Square("P36_2", 117, 33), P.Square("P36_3", 118, 40)}));

    s.Heading(59, W.Heading("D."), 5);
    s.GreyBox(0, 64, BandW, 11.5, W(37));
    s.Checks(W.Squares(
        37, {P.Square("P37_1", 119, 33), P.Square("P37_2", 120, 43), P.Square("P37_3", 121, 37.5)}));
    s.GreyBox(0, 75.5, BandW, 9, W(38));
    s.Checks(W.Squares(38, {P.Square("P38_1", 122, 33), P.Square("P38_2", 123, 40)}));
    s.GreyBox(0, 84.5, BandW, 9, W(39));
    s.Checks(W.Squares(39, {P.Square("P39_1", 124, 33), P.Square("P39_2", 125, 40)}));
    s.Lines(QStringLiteral("F40"), QStringLiteral("P40"), 0, 93.5, BandW, 56.5, P.Y(40), W(40));

    s.Heading(150, W.Heading("E."), 5);
    s.GreyBox(0, 155, BandW, 8, W(41));
    s.Checks(W.Squares(41, {P.Square("P41_1", 126, 25), P.Square("P41_2", 127, 25)}));

    s.Heading(163, W.Heading("F."), 5);
    s.Heading(168, W.Heading("F.1."), 4.5, 8);
    const double heads = 172.5, rows = 194;
    s.GreyMemo(0, heads, BaseX, rows - heads, QStringLiteral("Rodzaj czynności cywilnoprawnej\n\na"), 7,
               true);
    s.GreyMemo(BaseX, heads, RateX - BaseX, rows - heads,
               QStringLiteral("Podstawa opodatkowania określona zgodnie z art. 6 ustawy (po zaokrągleniu do "
                              "pełnych złotych)\nb"),
               7, true);
    s.GreyMemo(RateX, heads, TaxX - RateX, rows - heads,
               QStringLiteral("Stawka podatku określona zgodnie z art. 7 ustawy\nc"), 7, true);
    s.GreyMemo(TaxX, heads, BandW - TaxX, rows - heads,
               QStringLiteral("Kwota należnego podatku obliczona zgodnie z art. 7 ustawy (po zaokrągleniu do "
                              "10 groszy)\nd"),
               7, true);
    // Rows 1 to 6 8.5 mm high down to their bases' entries; row 7 holds the name of the other
    // transaction over two lines of the form.
    for (int k = 0; k < 7; ++k) {
        const int base = 42 + 3 * k;
        const double h = k < 6 ? 8.5 : 17, top = P.Y(base) + Below - h;
        if (k < 6) {
            s.Grey(0, top, BaseX, h, Kind(k, base));
        } else {
            // The row's words are written last, beside the base they caption.
            s.Add(page::Frame(0, top, BaseX, h));
            s.Add(
                page::DataMemo(QStringLiteral("F60a"), QStringLiteral("P60a"), 1, top + 6, BaseX - 2, h - 6.5)
                    .Converted(Conversion::AsStored)
                    .KeepFont());
            s.Grey(0.3, top + 0.3, BaseX - 0.6, 4.5, Kind(k, base));
        }
        s.Add(page::IntAmount(base, BaseX, top, RateX - BaseX, h, QStringLiteral("%1.").arg(base)));
        s.Add(page::Percent(Field(base + 1), base + 1, RateX, top, TaxX - RateX, h,
                            QStringLiteral("%1.").arg(base + 1)));
        s.Add(page::Amount(base + 2, TaxX, top, BandW - TaxX, h, QStringLiteral("%1.").arg(base + 2)))
            .Decimals();
    }
    const double total = P.Y(63) + Below - 8.5;
    s.Grey(0, total, TaxX, 8.5, W.Words(63), 8, true);
    s.Add(page::Amount(63, TaxX, total, BandW - TaxX, 8.5, QStringLiteral("63."))).Decimals();
    s.Edition(QStringLiteral("PCC-1"), QStringLiteral("(3)"), 2, 4, Foot);
    return p;
}

// A row of part F.2 or F.3 from its top down to its position's entry: the form's caption
// of its position in grey, the amount at the right.
struct AmountRow {
    int Pole;
    double Top;
};

constexpr double AmountX = 130;

PageDescription Page3() {
    PageDescription p = NewPcc1Page();
    Writer s{p};
    s.Heading(5, W.Heading("F.2."), 5);
    s.Heading(10, W.Heading("F.2.1."), 4.5, 8);
    s.GreyBox(0, 14.5, BandW, 34, W(64));
    s.Check(QStringLiteral("P64_1"), 14, 29.5, W.Words(64, 1), 53);
    s.Check(QStringLiteral("P64_2"), 73, 29.5, W.Words(64, 2), 100);
    s.Check(QStringLiteral("P64_3"), 14, 34.5, W.Words(64, 3), 53);
    s.Check(QStringLiteral("P64_4"), 73, 34.5, W.Words(64, 4), 100);
    s.Check(QStringLiteral("P64_5"), 14, 40, W.Words(64, 5), 105);
    s.Check(QStringLiteral("P64_6"), 125, 40, W.Words(64, 6), 60);
    // The last square stands a little above the form's cross, clear of the box's bottom line.
    s.Check(QStringLiteral("P64_7"), 14, 44.3, W.Words(64, 7), 170);
    constexpr AmountRow F2[] = {
        {65, 48.5}, {66, 56.5}, {67, 70},  {68, 82.5},  {69, 91},
        {70, 99.5}, {71, 108},  {72, 121}, {73, 133.5}, {74, 147},
    };
    for (const AmountRow& r : F2) {
        if (r.Pole == 67)
            s.Heading(65, W.Heading("F.2.2."), 5, 8);
        if (r.Pole == 72)
            s.Heading(116.5, W.Heading("F.2.3."), 4.5, 8);
        if (r.Pole == 74)
            s.Heading(142, W.Heading("F.3."), 5);
        const double h = P.Y(r.Pole) + Below - r.Top;
        s.Grey(0, r.Top, AmountX, h, W.Words(r.Pole));
        const QString caption = QStringLiteral("%1.").arg(r.Pole);
        if (r.Pole == 65)
            s.Add(page::IntAmount(r.Pole, AmountX, r.Top, BandW - AmountX, h, caption));
        else
            s.Add(page::Amount(r.Pole, AmountX, r.Top, BandW - AmountX, h, caption)).Decimals();
    }

    s.Heading(159.5, W.Heading("G."), 5);
    s.GreyMemo(
        0, 164.5, BandW, 8,
        QStringLiteral("Adres położenia rzeczy lub miejsca wykonywania prawa majątkowego - należy wypełnić, "
                       "gdy jest inny niż adres podany w części B."));
    // The address of part G: rows of boxes, each reaching down to Below under its entry line.
    const Entry AddressG1[] = {W.TextBox(75, 0, 90), W.TextBox(76, 90, 100)};
    const Entry AddressG2[] = {W.TextBox(77, 0, 55), W.TextBox(78, 55, 94), W.TextBox(79, 149, 20, true),
                               W.TextBox(80, 169, 21, true)};
    const Entry AddressG3[] = {W.TextBox(81, 0, 86), W.TextBox(82, 86, 40, true), W.TextBox(83, 126, 64)};
    s.Y = 172.5;
    s.Row(P.Y(75), AddressG1);
    s.Row(P.Y(77), AddressG2);
    s.Row(P.Y(81), AddressG3);

    s.Heading(203, W.Heading("H."), 5);
    s.GreyBox(0, 208, 90, 12, QStringLiteral("Liczba dołączonych załączników"));
    s.Box(90, 208, 100, 12, W(84));
    s.Add(page::MonthCells(QStringLiteral("F84"), QStringLiteral("P84"), P.X(84) - 2.5, P.Y(84) - 1, 11, 5));

    s.Heading(220, W.Heading("I."), 5);
    s.Heading(225, W.Heading("I.1."), 4.5, 8);
    s.TextTo(85, 0, 229.5, 82, P.Y(85), W.Words(85));
    s.TextTo(86, 82, 229.5, 108, P.Y(86), W.Words(86));
    s.Box(0, 246, 95, 12, W(87));
    s.Date(Field(87), Member(87), P.X(87), P.Y(87), 4.5);
    s.Box(95, 246, 95, 12, W(88));
    s.Heading(260, W.Heading("J."), 5);
    s.GreyBox(0, 265, BandW, 16, QStringLiteral("Uwagi urzędu skarbowego"));
    s.Edition(QStringLiteral("PCC-1"), QStringLiteral("(3)"), 3, 4, Foot);
    return p;
}

// A statement: first name and surname on one row, the date and the signature below.
struct Statement {
    int First;
    double Top, DateTop, End;
};

PageDescription Page4() {
    PageDescription p = NewPcc1Page();
    Writer s{p};
    constexpr Statement Statements[] = {
        {89, 10, 23.5, 31.5}, {93, 31.5, 40.5, 49.5},   {97, 54.5, 66, 75},
        {101, 80, 91.5, 100}, {105, 100, 109.5, 118.5},
    };
    for (const Statement& b : Statements) {
        if (b.First == 89)
            s.Heading(5, W.Heading("I.2."), 5);
        if (b.First == 97)
            s.Heading(49.5, W.Heading("I.3."), 5);
        if (b.First == 101)
            s.Heading(75, W.Heading("I.4."), 5);
        s.TextTo(b.First, 0, b.Top, 82, P.Y(b.First), W.Words(b.First));
        s.TextTo(b.First + 1, 82, b.Top, 108, P.Y(b.First + 1), W.Words(b.First + 1));
        s.Box(0, b.DateTop, 95, b.End - b.DateTop, W(b.First + 2));
        const int date = b.First + 2;
        s.Date(Field(date), Member(date), P.X(date), std::min(P.Y(date), b.End - Below), 4.5);
        s.Box(95, b.DateTop, 95, b.End - b.DateTop, W(b.First + 3));
    }
    s.Heading(121, W.Heading("J."), 5);
    s.GreyBox(0, 126, BandW, 24, QStringLiteral("Uwagi urzędu skarbowego"));
    s.GreyBox(0, 150, 95, 10, QStringLiteral("Identyfikator przyjmującego formularz"));
    s.GreyBox(95, 150, 95, 10, QStringLiteral("Podpis przyjmującego formularz"));
    s.Heading(162, QStringLiteral("Pouczenie"), 5);
    s.GreyMemo(
        0, 167, BandW, 14,
        QStringLiteral("W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 74 lub wpłacenia jej "
                       "w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu "
                       "wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu "
                       "egzekucyjnym w administracji."));
    s.Edition(QStringLiteral("PCC-1"), QStringLiteral("(3)"), 4, 4, Foot);
    return p;
}

} // namespace

const PageDescription& Pcc1Page1() {
    return DescribedOnce<[] { return Page1(); }>();
}

const PageDescription& Pcc1Page2() {
    return DescribedOnce<[] { return Page2(); }>();
}

const PageDescription& Pcc1Page3() {
    return DescribedOnce<[] { return Page3(); }>();
}

const PageDescription& Pcc1Page4() {
    return DescribedOnce<[] { return Page4(); }>();
}

#include "Pit5LSheets.h"

#include "Pit5Plan.h"
#include "reports/DescribedOnce.h"
#include "sheets/pit/FPit5L_2Captions.h"

// The three pages on the grid of the paper form: every data box stands where the form has
// its position, so that a value written along the box's bottom edge begins on the form's
// line. The band begins 10 mm from the sheet's left edge and 4 mm (page 1) or 5 mm (pages 2
// and 3) from its top; a value is written about 5 mm above the bottom of its box, so a box
// of page 2 or 3 ends where the form's line of its position is, in millimetres from the
// top of the sheet. The grey parts are named as the form's design names them; the captions
// of the positions come from the edition's sheet, each page drawn with its own edition's.

using namespace pit5plan;

namespace {

constexpr double Comb = 4.5; // the height of a row of cells
// The footer of pages 2 and 3 ends at the band's right edge (the form has it 0.03 mm
// further right, off the band).
constexpr double FooterLeft = BandW - 38.1;

PageDescription NewPage(int pageNo, double bandHeight, double footerLeft, double footerTop) {
    return sheet::NewPage(
        QStringLiteral("PIT-5L"), {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10}, BandW, bandHeight, true,
        FooterDescription{
            TFormularz::fmPit5L, pageNo, QStringLiteral("3"), {footerLeft, footerTop, 38.1, 6.1}});
}

// ---- page 1: the header, parts A to D ----

PageDescription Page1(const CaptionTable& captions) {
    PageDescription p = NewPage(1, 287.07, 151.6, 269.3);
    Writer s = PitWriter(p);
    s.Box(0, 5, 80, 12, Numbered(captions, 1));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 2.5, 11.5, 65, Comb));
    s.GreyBox(80, 5, 60, 12, Numbered(captions, 2));
    s.GreyBox(140, 5, BandW - 140, 12, Numbered(captions, 3));
    s.Title(0, 18.5, 30, 10, QStringLiteral("PIT-5L"), 20);
    s.Add(page::Label(32, 18.5, BandW - 32, 5, QStringLiteral("DEKLARACJA NA ZALICZKĘ MIESIĘCZNĄ"))
              .Font(11, true));
    s.Add(page::Label(32, 23.5, BandW - 32, 5, QStringLiteral("NA PODATEK DOCHODOWY WEDŁUG STAWKI 19%"))
              .Font(11, true));
    s.Box(40, 30, 50, 12.5, Numbered(captions, 4));
    s.Add(page::MonthCells(QStringLiteral("FMies"), QStringLiteral("Mies"), 46.5, 37, 12, Comb));
    s.Add(page::YearCells(QStringLiteral("FRok"), QStringLiteral("Rok"), 61.5, 37, 22, Comb));
    s.GreyMemo(0, 45, BandW, 32,
               QStringLiteral(
                   "Podstawa prawna: Art. 44 ust. 1, 3 i 6 oraz art. 45b ustawy z dnia 26 lipca 1991 r. o "
                   "podatku dochodowym od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), "
                   "zwanej dalej \"ustawą\".\n"
                   "Składający: Podatnicy uzyskujący dochody z pozarolniczej działalności gospodarczej, "
                   "opodatkowane według stawki 19%, o której mowa w art. 30c ustawy.\n"
                   "Termin składania: Do 20 dnia każdego miesiąca za miesiąc poprzedni.\n"
                   "Miejsce składania: Urząd skarbowy według miejsca zamieszkania podatnika."),
               8)
        .Wrapped();

    Taxpayer(s, captions,
             {{79, 97, 104, 129.5}, 85, 110.5, 119, 135.5, {46, 127, 55, 149, 169, 85, 116}, 141.5, 122});

    // Part C: the one source of income, its amounts in the form's four columns.
    static constexpr std::array<double, 6> edges = {0, 56, 88, 121, 154, BandW};
    IncomeHeads(s, 163, 172, edges, "Źródło przychodów");
    s.Grey(0, 185, edges[1], Row, Utf8(captions(19)), 8);
    for (int i = 0; i < 4; ++i)
        s.Amount(19 + i, edges[i + 1], 185, edges[i + 2] - edges[i + 1], Row, Numbered(19 + i), false);

    static constexpr Place partD[] = {
        {Line::Heading, 196.5, 5, 0, "D. ODLICZENIE STRAT I SKŁADEK NA UBEZPIECZENIE SPOŁECZNE"},
        {Line::Amount, 202, Row, 23, FromSheet},
        {Line::Amount, 210.5, Row, 24, FromSheet},
    };
    Draw(s, captions, partD);
    return p;
}

// ---- page 2: parts E to G ----

PageDescription Page2(const CaptionTable& captions) {
    PageDescription p = NewPage(2, 287.07, FooterLeft, 270.1);
    Writer s = PitWriter(p);
    static constexpr Place lines[] = {
        {Line::Heading, 10, 5, 0, "E. DOCHÓD PO ODLICZENIACH"},
        {Line::Amount, 16, Row, 25, FromSheet},
        {Line::Heading, 25.5, 5, 0, "F. USTALENIE PODSTAWY OBLICZENIA PODATKU"},
        {Line::Amount, 33, 17, 26, FromSheet},
        {Line::Whole, 50, 17, 27, FromSheet},
        {Line::Heading, 68, 5, 0, "G. OBLICZENIE NALEŻNEGO PODATKU"},
        {Line::Heading, 73.5, 5, 0, "G.1. OBLICZENIE PODATKU"},
        {Line::Amount, 79, 13, 28, FromSheet},
        {Line::Heading, 92.5, 5, 0, "G.2. ODLICZENIA OD PODATKU"},
        {Line::Amount, 98, 11, 29, FromSheet},
        {Line::Heading, 110, 5, 0, "G.3. OBLICZENE NALEŻNEJ ZALICZKI"},
        {Line::Amount, 117, Row, 30, FromSheet},
        {Line::Whole, 125.5, Row, 31, FromSheet},
        {Line::Whole, 134, Row, 32, FromSheet},
        {Line::Whole, 142.5, Row, 33, FromSheet},
        {Line::Heading, 152, 5, 0, "G.4. OGRANICZENIE POBORU ZALICZEK"},
        {Line::Note, 157, 3.5, 0,
         "Na podstawie art. 22 § 2a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa"},
        {Line::Decisions, 160.5, 23.5, 34},
        {Line::Whole, 184.5, Row, 36, FromSheet},
        {Line::Whole, 193, Row, 37, FromSheet},
        {Line::Whole, 201.5, Row, 38, FromSheet},
        {Line::Heading, 211.5, 5, 0, "G.5. OBLICZENIE ZOBOWIĄZANIA PRZYPADAJĄCEGO DO ZAPŁATY"},
        {Line::Whole, 219, Row, 39, FromSheet},
        {Line::Whole, 227.5, Row, 40, FromSheet},
        {Line::Whole, 236, Row, 41, FromSheet},
        {Line::Whole, 244.5, Row, 42, FromSheet},
    };
    Draw(s, captions, lines);
    return p;
}

// ---- page 3: parts H to K ----

constexpr double No = 7;     // the row number column of part H
constexpr double Split = 98; // where the REGON and the place begin
constexpr double NipCells = 27.5, RegonCells = 113.5;

// A row of cells (NIP 13, REGON 14) in its numbered frame, the cells 5.3 mm wide.
void CellRow(Writer& s, const CaptionTable& captions, int pole, double x, double y, double w, double h,
             double cells, int count) {
    // A row lower than the others keeps its caption a point smaller, clear of the cells.
    s.Add(page::Box(x, y, w, h, Numbered(captions, pole)).CaptionFont(h < 8 ? 6 : 7));
    s.Add(page::Plotek(Field(pole), Member(pole), count, cells, y + h - 5.5, count * 5.3, Comb));
}

// A business of part H: the row number, then NIP and REGON; full name and place; share,
// income, costs, income less costs and loss. `bottom` is where its first line ends.
void HRow(Writer& s, const CaptionTable& captions, double top, double bottom, int b, int row) {
    const double first = bottom - top;
    s.Grey(0, top, No, first + 2 * Row, QStringLiteral("%1.").arg(row)).Aligned(TAlignment::taCenter);
    CellRow(s, captions, b, No, top, Split - No, first, NipCells, 13);
    CellRow(s, captions, b + 1, Split, top, BandW - Split, first, RegonCells, 14);
    s.Text(b + 2, No, bottom, Split - No, Row, Utf8(captions(b + 2)));
    s.Text(b + 3, Split, bottom, BandW - Split, Row, Utf8(captions(b + 3)));
    const double w = (BandW - No) / 5, y = bottom + Row;
    s.Add(page::Percent(Field(b + 4), b + 4, No, y, w, Row, Numbered(captions, b + 4)));
    for (int i = 0; i < 4; ++i)
        s.Amount(b + 5 + i, No + (i + 1) * w, y, w, Row, Numbered(captions, b + 5 + i), false);
}

PageDescription Page3(const CaptionTable& captions) {
    PageDescription p = NewPage(3, 292.89, FooterLeft, 269.9);
    Writer s = PitWriter(p);
    s.Heading(4.5, QStringLiteral("H. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"));
    s.Note(0, 10, BandW, 4, Narastajaco);
    // The lines of the four rows end where the form has them; the third row starts
    // right under the second.
    HRow(s, captions, 15.5, 24, 43, 1);
    HRow(s, captions, 41.5, 50, 52, 2);
    HRow(s, captions, 67, 74.5, 61, 3);
    HRow(s, captions, 92, 100.5, 70, 4);

    s.Heading(119.5, QStringLiteral("I. INFORMACJA O ZAŁĄCZNIKACH"));
    const double w = BandW / 3;
    for (int i = 0; i < 3; ++i) {
        const int pole = 79 + i;
        s.Add(page::Count(Field(pole), pole, i * w, 125.5, w, Row, Numbered(captions, pole)));
    }

    Declaration(s, 137, QStringLiteral("J. OŚWIADCZENIE I PODPIS PODATNIKA"), 14, Numbered(captions, 82));
    Office(s, 167, QStringLiteral("K. ADNOTACJE URZĘDU SKARBOWEGO"), 83);
    return p;
}

// Edition 2: edition 3's page drawn with edition 2's words, the edition in the footer, the
// amounts in zloty and grosze.
PageDescription Edition2(const PageDescription& page3) {
    PageDescription p = page3;
    p.Footer->Version = QStringLiteral("2");
    for (PageComponent& c : p.Components)
        if (c.Kind == PartKind::CurrBox)
            c.Decimals();
    return p;
}

// Edition 1: edition 2 with its own footer, lower on the page.
PageDescription Edition1(const PageDescription& page2) {
    PageDescription p = page2;
    p.Footer->Version = QStringLiteral("1");
    p.Footer->Place.Top = 278.1;
    return p;
}

} // namespace

const PageDescription& Pit5L_3Page1() {
    return DescribedOnce<[] { return Page1(Pit5L_3Captions); }>();
}
const PageDescription& Pit5L_3Page2() {
    return DescribedOnce<[] { return Page2(Pit5L_3Captions); }>();
}
const PageDescription& Pit5L_3Page3() {
    return DescribedOnce<[] { return Page3(Pit5L_3Captions); }>();
}
const PageDescription& Pit5L_2Page1() {
    return DescribedOnce<[] { return Edition2(Page1(Pit5L_2Captions)); }>();
}
const PageDescription& Pit5L_2Page2() {
    return DescribedOnce<[] { return Edition2(Page2(Pit5L_2Captions)); }>();
}
const PageDescription& Pit5L_2Page3() {
    return DescribedOnce<[] { return Edition2(Page3(Pit5L_2Captions)); }>();
}
const PageDescription& Pit5L_1Page1() {
    return DescribedOnce<[] { return Edition1(Pit5L_2Page1()); }>();
}
const PageDescription& Pit5L_1Page2() {
    return DescribedOnce<[] { return Edition1(Pit5L_2Page2()); }>();
}
const PageDescription& Pit5L_1Page3() {
    return DescribedOnce<[] { return Edition1(Pit5L_2Page3()); }>();
}

#include "Pit8ABand.h"
#include "Pit8ASheets.h"
#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/pit/FPit11Captions.h"

// PIT-11/8B, edition 12: page 1 the payer and the taxpayer, page 2 the income by source,
// the contributions, the PIT-R attachment, the person signing and the office's boxes.

using namespace sheet;
using namespace pit8aband;

namespace {

constexpr Grid G{};
const SheetCaptioned W{Pit11Captions, Pit11Headings};

PageDescription Page1() {
    PageDescription p = NewPage(QStringLiteral("PIT-11/8B"), 5);
    Writer s = PitWriter(p, BandW);
    NipRow(s, W, 12,
           page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), G.X(16.5) - 2, G.CombTop(15.5), 70,
                          Comb));
    FormTitle(s, 17, 36, 16, QStringLiteral("PIT-11/8B"),
              QStringLiteral("INFORMACJA O DOCHODACH ORAZ O POBRANYCH ZALICZKACH"),
              QStringLiteral("na podatek dochodowy od osób fizycznych"));
    s.Add(page::Label(0, 30, 40, 4, QStringLiteral("za okres:")).Font(8, true));
    s.Add(page::Box(30, 35, 62, 13, W(4)).Named(s.NextB()));
    s.Add(
        page::DateCells(QStringLiteral("F4"), QStringLiteral("P4"), G.X(50.5) - 2, G.CombTop(49), 45, Comb));
    s.Add(page::Box(92, 35, 62, 13, W(5)).Named(s.NextB()));
    s.Add(page::DateCells(QStringLiteral("F5"), QStringLiteral("P5"), G.X(115) - 2, G.CombTop(49), 45, Comb));
    s.GreyMemo(0, 48, BandW, 25,
               QStringLiteral(
                   "Podstawa prawna: Art. 35 ust. 6, art. 39 ust. 1 i art. 42 ust. 2 pkt 1 ustawy z dnia 26 "
                   "lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. "
                   "176, z późn. zm.).\n"
                   "Składający: Płatnicy: zakłady pracy, oddziały, placówki i inne jednostki "
                   "organizacyjne oraz osoby fizyczne wypłacające należności.\n"
                   "Termin składania: Do końca lutego roku następującego po roku podatkowym."),
               8)
        .Wrapped();
    s.Heading(76, W.Heading("A."), 5, 9, 0, HeadW);
    s.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, G.Top(100), BandW, Row, W(6)));
    s.Heading(101, W.Heading("B."), 5, 9, 0, HeadW);
    s.Box(0, 107, BandW, 16.8, W(7));
    s.Check(G, "P7_1", 55.5, 125.5, W.Words(7, 1), 70);
    s.Check(G, "P7_2", 144.5, 125.5, W.Words(7, 2), 35);
    s.Box(0, 123.8, BandW, 14.2, W(8));
    s.Add(page::DataMemo(QStringLiteral("F8"), QStringLiteral("P8"), 6, 127.4, 178.1, 10.4));
    s.Heading(139.5, W.Heading("B.2."), 5, 9, 0, HeadW);
    s.Address(
        G,
        {9, true, {159, 167.5, 176}, {17.5, 56.5, 137.5, 17.5, 65.5, 159.5, 179.5, 17.5, 96, 126.5}, false});
    s.Heading(176.5, W.Heading("C."), 5, 9, 0, HeadW);
    s.Heading(182, W.Heading("C.1."), 5, 9, 0, HeadW);
    const double idTop = 187.5, idBottom = G.Top(209.5) - 1.5; // room for 22's caption above its cells
    s.Box(0, idTop, 68, idBottom - idTop, W(19));
    s.Add(
        page::NipCells(QStringLiteral("F19"), QStringLiteral("P19"), G.X(19.5) - 2, G.CombTop(201), 58, Comb)
            .Converted(Conversion::Upper));
    s.Add(page::Text(QStringLiteral("F20"), QStringLiteral("P20"), 68, idTop, BandW - 68, idBottom - idTop,
                     W(20)));
    s.Add(page::Text(QStringLiteral("F21"), QStringLiteral("P21"), 0, idBottom, 128,
                     G.Top(209.5) + Row - idBottom, W(21)));
    s.Box(128, idBottom, BandW - 128, G.Top(209.5) + Row - idBottom, W(22));
    s.Add(page::DateCells(QStringLiteral("F22"), QStringLiteral("P22"), G.X(151) - 2, G.CombTop(209.5), 45,
                          Comb));
    s.Heading(G.Top(227) - 5.5, W.Heading("C.2."), 5, 9, 0, HeadW);
    s.Address(G, {23,
                  false,
                  {227, 235.5, 244},
                  {17.5, 56.5, 137.5, 17.5, 65.5, 159.5, 179.5, 17.5, 96, 126.5},
                  false});
    s.Heading(244.5, W.Heading("D."), 5, 9, 0, HeadW);
    s.Box(0, 250, BandW, 20, W(33));
    s.Check(G, "P33_1", 17.5, 261, W.Words(33, 1), 85, 7);
    s.Check(G, "P33_2", 108.5, 261, W.Words(33, 2), 85, 7);
    s.Check(G, "P33_3", 17.5, 266.5, W.Words(33, 3), 85, 7, 2);
    s.Check(G, "P33_4", 108.5, 266.5, W.Words(33, 4), 86, 7, 3);
    return p;
}

// A row of part E, captioned at its revenue: the columns it fills (0: none) on its line of
// the form.
struct IncomeRow {
    double Y;
    int Revenue, Costs, Income, Advance;
};

// Row 1 takes two lines: the revenue and costs of its first line (34, 35) and of its second
// (38, 39); its income and advance (36, 37) stand beside both.
constexpr IncomeRow Row1[] = {{40.5, 34, 35, 0, 0}, {49, 38, 39, 0, 0}};

constexpr IncomeRow Rows[] = {
    {66, 40, 0, 41, 42},     {74.5, 43, 0, 44, 45}, {83, 46, 0, 47, 48},     {91.5, 49, 0, 50, 51},
    {108.5, 52, 53, 54, 55}, {117, 56, 57, 58, 59}, {125.5, 60, 61, 62, 63}, {134, 64, 65, 66, 67},
    {142.5, 68, 69, 70, 71}, {151, 72, 0, 73, 74},
};

// The four columns of amounts: revenue, costs, income, advance.
constexpr double TextW = 75;
const double Rights[] = {G.Right(113.8), G.Right(139.3), G.Right(172.3), BandW};
const double Lefts[] = {TextW, Rights[0], Rights[1], Rights[2]};

// The form's row texts are small: three lines of them fill a row.
void RowText(Writer& s, double x, double y, double w, double h, int pole) {
    s.Grey(x, y, w, h, W.Words(pole), 7);
}

void Amount(Writer& s, int pole, int column, double top, double height) {
    if (pole == 0)
        return;
    const auto c = static_cast<std::size_t>(column);
    s.Add(page::Amount(pole, Lefts[c], top, Rights[c] - Lefts[c], height, Numbered(pole)).Decimals());
}

// A grey column head of one or two centred lines.
void ColumnHead(Writer& s, double x, double top, double w, double h, const char* first,
                const char* second = "") {
    s.Add(page::Bar(x, top, w, h).Named(s.NextB()));
    const double lines = *second ? 2 : 1, lineH = 3.2, y = top + (h - lines * lineH) / 2;
    s.Add(page::Label(x + 0.5, y, w - 1, lineH, Utf8(first)).Font(7, true).Aligned(TAlignment::taCenter));
    if (*second)
        s.Add(page::Label(x + 0.5, y + lineH, w - 1, lineH, Utf8(second))
                  .Font(7, true)
                  .Aligned(TAlignment::taCenter));
}

// The heads of the five columns over the rows, with the columns' letters below them when
// asked (the incomes are "b - c").
void ColumnHeads(Writer& s, double top, double height, bool letters) {
    const double headH = letters ? height - 4 : height;
    ColumnHead(s, 0, top, TextW, headH, "Źródła przychodów");
    ColumnHead(s, Lefts[0], top, Rights[0] - Lefts[0], headH, "Przychód");
    ColumnHead(s, Lefts[1], top, Rights[1] - Lefts[1], headH, "Koszty uzyskania", "przychodów");
    ColumnHead(s, Lefts[2], top, Rights[2] - Lefts[2], headH, "Dochód", "(b-c)");
    ColumnHead(s, Lefts[3], top, Rights[3] - Lefts[3], headH, "Zaliczka pobrana", "przez płatnika");
    if (!letters)
        return;
    const char* const names[] = {"a", "b", "c", "d", "e"};
    const double edges[] = {0, Lefts[0], Lefts[1], Lefts[2], Lefts[3], BandW};
    for (std::size_t c = 0; c < 5; ++c)
        s.ColumnHead(edges[c], top + headH, edges[c + 1] - edges[c], 4, Utf8(names[c]));
}

void Income(Writer& s, const IncomeRow& row, double top, double height) {
    // The second line of row 1 is indented under the first; every text keeps clear of the boxes.
    const double indent = row.Revenue == Row1[1].Revenue ? 3 : 0;
    RowText(s, indent, top, TextW - indent - 0.3, height, row.Revenue);
    Amount(s, row.Revenue, 0, top, height);
    Amount(s, row.Costs, 1, top, height);
    Amount(s, row.Income, 2, top, height);
    Amount(s, row.Advance, 3, top, height);
}

PageDescription Page2() {
    PageDescription p = NewPage(QStringLiteral("PIT-11/8B"), 5);
    // An amount the record does not print stays empty, whatever it holds (the income of row 1
    // computed from its second line alone, for instance), as on the overprint.
    p.Amounts = AmountFill::CheckFirst;
    Writer s = PitWriter(p, BandW);
    s.Title(0, 3, 60, 5, QStringLiteral("PIT-11/8B"), 11);
    s.Heading(12, W.Heading("E."), 5, 9, 0, HeadW);
    ColumnHeads(s, 18, G.Top(40.5) - 18, true);
    // The income and advance of row 1 stand beside both its lines.
    const double row1 = G.Top(Row1[0].Y), row1H = G.Top(Row1[1].Y) + Row - row1;
    Income(s, Row1[0], row1, Row);
    Income(s, Row1[1], G.Top(Row1[1].Y), Row);
    Amount(s, 36, 2, row1, row1H);
    Amount(s, 37, 3, row1, row1H);
    for (const IncomeRow& row : Rows) {
        const double top = G.Top(row.Y);
        // The form repeats its column heads above rows 2 and 6.
        if (row.Revenue == 40 || row.Revenue == 52)
            ColumnHeads(s, top - Row, Row, false);
        Income(s, row, top, Row);
    }
    for (const auto& [pole, y] : {std::pair{75, 159.5}, {76, 168}, {77, 185}, {78, 193.5}}) {
        if (pole == 77)
            s.Heading(G.Top(y) - 5.5, W.Heading("F."), 5, 9, 0, HeadW);
        RowText(s, 0, G.Top(y), Lefts[3], Row, pole);
        Amount(s, pole, 3, G.Top(y), Row);
    }
    // The words of 79 stand left of its squares, which the form has on the box's first line.
    const double attached = G.Top(193.5) + Row;
    s.Box(0, attached, BandW, 11, QStringLiteral("79."));
    s.Add(page::Label(7, attached + 0.5, 40, 9, W.Words(79)).Font(7).Wrapped());
    s.Check(G, "P79_1", 59.5, 202.5, W.Words(79, 1), 20);
    s.Check(G, "P79_2", 110.5, 202.5, W.Words(79, 2), 20);
    s.Heading(attached + 11.5, W.Heading("G."), 5, 9, 0, HeadW);
    Signer(s, Pit11Captions, 80, G.Top(220), W(82));
    s.Note(0, G.Top(220) + Row + 0.5, 119, 7.5,
           Utf8("Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
                "podanie danych niezgodnych z rzeczywistością."));
    OfficePart(s, W, 230, "H.", 83, false);
    return p;
}

} // namespace

const PageDescription& Pit11_1_12Page() {
    return DescribedOnce<Page1>();
}

const PageDescription& Pit11_2_12Page() {
    return DescribedOnce<Page2>();
}

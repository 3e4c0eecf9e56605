#include "Pit8ABand.h"
#include "Pit8APages.h"

#include <utility>

// PIT-11/8B, edition 12: page 1 the payer and the taxpayer, page 2 the income by source,
// the contributions, the PIT-R attachment, the person signing and the office's boxes.

using namespace sheet;
using namespace pit8aband;

namespace {

// The band's row height, not the database's row of the record's header.
using pit8aband::Row;

void Page1(BoundSheet& s) {
    NipRow(s, 12, 70);
    FormTitle(s, 17, 36, 16);
    s.Label(0, 30, 40, 4, s.Words.Fixed("period"), 8, true);
    for (const auto& [k, left] : {std::pair{4, 30.0}, {5, 92.0}}) {
        s.Box(left, 35, 62, 13, s.Words(k)).Named(s.NextB());
        s.CellsAt(PartKind::Date, k, {CombLead, CombAbove}, 45, Comb);
    }
    s.GreyMemo(0, 48, BandW, 25, s.Words.Fixed("basis"), 8).Wrapped();
    s.Part("A.", 76, 5, 9, 0, HeadW);
    s.Text(6, s.YOf(6) - BoxAbove, 0, BandW, "FUrzad");
    s.Part("B.", 101, 5, 9, 0, HeadW);
    // The frame under 7's squares keeps clear of them.
    const double under7 = s.YOf(7, 1) - 0.5 + Square + 0.5;
    s.Frame(7, 107, under7, 0, BandW);
    s.Squares(7, 2, BandW);
    s.Frame(8, under7, 138, 0, BandW);
    // The lines end clear of the frame below them.
    s.Memo(8, 138 - 0.5, 184.1);
    s.Part("B.2.", 139.5, 5, 9, 0, HeadW);
    s.Y = s.YOf(9) - BoxAbove;
    s.Address(9);
    s.Part("C.", 176.5, 5, 9, 0, HeadW);
    s.Part("C.1.", 182, 5, 9, 0, HeadW);
    // The row of 21 and 22 begins 1 mm higher than a row of its own, room for 22's caption
    // above its cells; 19 and 20 end there, clear of 19's cells.
    const double idTop = 187.5, idBottom = s.YOf(21) - BoxAbove - 1;
    s.Frame(19, idTop, idBottom, 0, 68);
    s.CellsAt(PartKind::Nip, 19, {CombLead, CombAbove}, 58, Comb).Converted(Conversion::Upper);
    s.Text(20, 68, idTop, BandW - 68, idBottom - idTop, s.Words.Words(20));
    s.Text(21, idBottom, 0, 128);
    s.Frame(22, idBottom, s.Bottom(22), 128, BandW);
    s.CellsAt(PartKind::Date, 22, {CombLead, CombAbove}, 45, Comb);
    s.Part("C.2.", s.YOf(23) - BoxAbove - 5.5, 5, 9, 0, HeadW);
    // The taxpayer's address is named by position: the payer's holds the names of the roles.
    s.Y = s.YOf(23) - BoxAbove;
    s.Row({{23}, {24}, {25}});
    s.Row({{26}, {27}, {28}, {29}});
    s.Row({{30}, {31}, {32}});
    s.Part("D.", 244.5, 5, 9, 0, HeadW);
    s.Frame(33, 250, 270, 0, BandW);
    // The squares of 33 stand two to a line; the texts of the second line wrap.
    for (const auto& [box, lines] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 3}}) {
        PageComponent& text = s.Check(QStringLiteral("P33_%1").arg(box), s.XOf(33, box), s.YOf(33, box),
                                      s.Words.Words(33, box), 85, 7);
        if (lines > 1)
            text.At(text.Place.Left, text.Place.Top, text.Place.Width, 0.42 * 7 * lines).Wrapped();
    }
}

// A row of part E, captioned at its revenue: the columns it fills (0: none).
struct IncomeRow {
    int Revenue, Costs, Income, Advance;
};

// Row 1 takes two lines: the revenue and costs of its first line (34, 35) and of its second
// (38, 39); its income and advance (36, 37) stand beside both.
constexpr IncomeRow Row1[] = {{34, 35, 0, 0}, {38, 39, 0, 0}};

constexpr IncomeRow Rows[] = {
    {40, 0, 41, 42},  {43, 0, 44, 45},  {46, 0, 47, 48},  {49, 0, 50, 51},  {52, 53, 54, 55},
    {56, 57, 58, 59}, {60, 61, 62, 63}, {64, 65, 66, 67}, {68, 69, 70, 71}, {72, 0, 73, 74},
};

// The edges of the five columns: the words', then the amounts' (revenue, costs, income,
// advance), which end just past the form's column edges, the points of row 1.
constexpr double TextW = 75;

double Edge(const BoundSheet& s, int c) {
    constexpr int ends[] = {0, 0, 34, 35, 36};
    return c == 0 ? 0 : c == 1 ? TextW : c == 5 ? BandW : s.XOf(ends[c]) + PastEdge;
}

// The form's row texts are small: three lines of them fill a row.
void RowText(BoundSheet& s, double x, double y, double w, double h, int pole, int size = 7) {
    s.Grey(x, y, w, h, s.Words.Words(pole), size);
}

// The amount of pole (0: none) in column 0 (revenue) to 3 (advance).
void Amount(BoundSheet& s, int pole, int column, double top) {
    if (pole != 0)
        s.Amount(pole, top, Edge(s, column + 1), Edge(s, column + 2), false);
}

// A grey column head of its text's lines, centred.
void ColumnHead(Writer& s, double x, double top, double w, double h, const QString& text) {
    s.Bar(x, top, w, h);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineH = 3.2;
    double y = top + (h - static_cast<double>(lines.size()) * lineH) / 2;
    for (const QString& line : lines) {
        s.Label(x + 0.5, y, w - 1, lineH, line, 7, true).Aligned(TAlignment::taCenter);
        y += lineH;
    }
}

// The heads of the five columns over the rows, with the columns' letters below them when
// asked (the incomes are "b - c").
void ColumnHeads(BoundSheet& s, double top, double height, bool letters) {
    const double headH = letters ? height - 4 : height;
    const char* const heads[] = {"E.sources", "E.revenue", "E.costs", "E.income", "E.advance"};
    for (int c = 0; c < 5; ++c)
        ColumnHead(s, Edge(s, c), top, Edge(s, c + 1) - Edge(s, c), headH, s.Words.Fixed(heads[c]));
    const char* const names[] = {"a", "b", "c", "d", "e"};
    for (int c = 0; letters && c < 5; ++c)
        s.ColumnHead(Edge(s, c), top + headH, Edge(s, c + 1) - Edge(s, c), 4, Utf8(names[c]));
}

// A row from its revenue's line: its words and its amounts.
void Income(BoundSheet& s, const IncomeRow& row) {
    const double top = s.YOf(row.Revenue) - BoxAbove;
    // The second line of row 1 is indented under the first; every text keeps clear of the boxes.
    const double indent = row.Revenue == Row1[1].Revenue ? 3 : 0;
    // The rows' words in one size: the size at which those of row 1, four lines at 7 pt, fill
    // their row in three.
    RowText(s, indent, top, TextW - indent - 0.3, s.Bottom(row.Revenue) - top, row.Revenue, 6);
    Amount(s, row.Revenue, 0, top);
    Amount(s, row.Costs, 1, top);
    Amount(s, row.Income, 2, top);
    Amount(s, row.Advance, 3, top);
}

void Page2(BoundSheet& s) {
    // An amount the record does not print stays empty, whatever it holds (the income of row 1
    // computed from its second line alone, for instance), as on the overprint.
    s.Page.Amounts = AmountFill::CheckFirst;
    s.Title(0, 3, 60, 5, s.Words.Fixed("symbol"), 11);
    s.Part("E.", 12, 5, 9, 0, HeadW);
    const double row1 = s.YOf(34) - BoxAbove;
    ColumnHeads(s, 18, row1 - 18, true);
    // The income and advance of row 1 stand beside both its lines.
    Income(s, Row1[0]);
    Income(s, Row1[1]);
    Amount(s, 36, 2, row1);
    Amount(s, 37, 3, row1);
    for (const IncomeRow& row : Rows) {
        // The form repeats its column heads above rows 2 and 6.
        if (row.Revenue == 40 || row.Revenue == 52)
            ColumnHeads(s, s.YOf(row.Revenue) - BoxAbove - Row, Row, false);
        Income(s, row);
    }
    for (const int pole : {75, 76, 77, 78}) {
        const double top = s.YOf(pole) - BoxAbove;
        if (pole == 77)
            s.Part("F.", top - 5.5, 5, 9, 0, HeadW);
        RowText(s, 0, top, Edge(s, 4), s.Bottom(pole) - top, pole);
        Amount(s, pole, 3, top);
    }
    // The words of 79 stand left of its squares, which the form has on the box's first line.
    const double attached = s.Bottom(78);
    s.Box(0, attached, BandW, 11, Numbered(79));
    s.Label(7, attached + 0.5, 40, 9, s.Words.Words(79), 7).Wrapped();
    s.Squares(79, 2, BandW, 7);
    s.Part("G.", attached + 11.5, 5, 9, 0, HeadW);
    const double signTop = s.YOf(80) - BoxAbove;
    s.Text(80, signTop, 0, 60);
    s.Text(81, signTop, 60, 120);
    s.Box(120, signTop, BandW - 120, 17, s.Words(82));
    s.Note(0, s.Bottom(80) + 0.5, 119, 7.5, s.Words.Fixed("statement"));
    OfficePart(s, 230, "H.", 83, false);
}

} // namespace

// The boxes of the kind of payer (7), of the costs of earning income (33) and of a PIT-R
// attached (79) follow each other from the sheet's first.
template <> PageDescription Pit8APage<TPit11>(const Pit8ASheet& d, int pageNo) {
    PageDescription p = NewPage(d, 5);
    const BoxRecords boxes[] = {{7, d.Boxes}, {33, d.Boxes + 2}, {79, d.Boxes + 6}};
    BoundSheet s = PitSheet(p, d, boxes);
    if (pageNo == 1)
        Page1(s);
    else
        Page2(s);
    return p;
}

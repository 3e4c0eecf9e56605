/*
 * Builds the PIT-11/8B dialog: the specialization at the end takes the common frame of the older
 * dialogs and hands it by reference to four functions, which append their tabs in the order of the
 * calls. Captions, headings and fixed texts come from the edition's sheet. Amounts and computed
 * labels are tied to the record by position number alone, texts and dates by a pointer to the
 * member, and groups of boxes by a setter.
 */
#include "PitScreens.h"

namespace {

using R = TPit11;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit8ascreen;

const SheetCells<R>& Sheet = Cells<R, Pit11_12Sheet>;

// Neither Amt nor Lbl gets a caption here, so the rows below put the words beside the box as a
// note.
constexpr auto Amt = AmountCell<R>;
constexpr auto Lbl = MoneyLabel<R>;
// A group of part C: the part's heading and the sub-part's words after a dash.
QString PartC(const char* sub) {
    // The section call drops all up to the first space, so a sub-heading "C.1. WORDS" adds just
    // "WORDS" after the dash.
    return Sheet.Heading("C.") + QStringLiteral(" - ") + Sheet.Heading(sub).section(QLatin1Char(' '), 1);
}

// A row of part E, captioned at its revenue: costs (0: the form has none), the computed
// income, the advance.
struct IncomeRow {
    // A position of 0 stands for a column the form leaves empty, so 0 can't be used as a real
    // position here.
    int Revenue, Costs, Income, Advance;
};

// The order matters: Dochody splits the table by index, the first seven rows on one tab and the
// other five on the next. The positions run from 34 to 74 without a gap.
constexpr IncomeRow Rows[] = {
    {34, 35, 36, 37}, {38, 39, 0, 0},   {40, 0, 41, 42},  {43, 0, 44, 45},  {46, 0, 47, 48},  {49, 0, 50, 51},
    {52, 53, 54, 55}, {56, 57, 58, 59}, {60, 61, 62, 63}, {64, 65, 66, 67}, {68, 69, 70, 71}, {72, 0, 73, 74},
};

void ColumnHeads(SectionDescription<R>& e) {
    e.Row({C::Note(Sheet.Fixed("E.sources")).Span(4), C::Note(Sheet.Fixed("E.revenue")).Span(2),
           C::Note(Sheet.Fixed("E.costs")).Span(2), C::Note(Sheet.Fixed("E.income")).Span(2),
           C::Note(Sheet.Fixed("E.advance")).Span(2)});
}

// An empty note holds the place of a missing box, so that the next boxes stay under their heads.
// {40, 0, 41, 42} gives the caption of 40, its amount, a blank, the label 41 and the amount 42, in
// 4 + 2 + 2 + 2 + 2 = 12 columns.
void Income(SectionDescription<R>& e, const IncomeRow& row) {
    e.Row({C::Note(Sheet(row.Revenue)).Span(4), Amt(row.Revenue).Span(2),
           (row.Costs != 0 ? Amt(row.Costs) : C::Note({})).Span(2),
           (row.Income != 0 ? Lbl(row.Income) : C::Note({})).Span(2),
           (row.Advance != 0 ? Amt(row.Advance) : C::Note({})).Span(2)});
}

void DanePlatnika(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.payer"), Utf8("TabMain"));
    page.Add(Sheet.Fixed("period"), SectionStyle::Group)
        .Row({Sheet.Date(4, &R::P4).Span(3), Sheet.Date(5, &R::P5).Span(3)});
    AddPayer(page, Sheet);
}

void DanePodatnika(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.taxpayer"), Utf8("TabSheet1"));
    page.Add(PartC("C.1."), SectionStyle::Group)
        .Row({Sheet.Text(19, &R::P19).Masked(Utf8("999-999-99-99;1;_")).MaxLen(13).Span(3),
              Sheet.Text(20, &R::P20).Named(Utf8("FNazwisko")).Span(4),
              Sheet.Text(21, &R::P21).Named(Utf8("FImie")).Completes(LookupSource::Imiona).Span(3),
              C::Date(22, Sheet(22), &R::P22).Named(Utf8("FDataUr")).Span(2)});
    // The last argument names the controls after their positions, 23 to 32, because the payer's
    // address on the first tab already has the role names.
    pitscreen::AddressRows<R>(
        page.Add(PartC("C.2."), SectionStyle::Group), 23,
        {&R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32}, false);
    // The boxes of 33 in two columns, a label's lines after its first going on below its box.
    std::vector<QString> labels = Sheet.BoxCaptions(33), rest(labels.size());
    // A label "a\nb\nc" becomes "a" with the rest "b\r\nc". The rest has to be copied before the
    // label is cut, and a label of one line leaves its rest empty.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (const qsizetype broken = labels[i].indexOf(QLatin1Char('\n')); broken >= 0) {
            rest[i] = labels[i].mid(broken + 1).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            labels[i].truncate(broken);
        }
    // Boxes are counted from 1 and the labels from 0, hence the i + 1. Continued returns the
    // changed cell, so its result must be assigned back.
    Cell costs = C::Boxes(33, {}, &R::SetKosztyUzyskania, labels).InColumns(2);
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (!rest[i].isEmpty())
            costs = costs.Continued(int(i) + 1, rest[i]);
    page.Add(Sheet.Heading("D."), SectionStyle::Group).Row({costs.Span(12)});
}

void Dochody(ScreenDescription<R>& s) {
    SectionDescription<R>& e1 =
        s.AddPage(Sheet.Fixed("tab.income"), Utf8("TabSheet2")).Add(Sheet.Heading("E."));
    ColumnHeads(e1);
    for (std::size_t i = 0; i < 7; ++i)
        Income(e1, Rows[i]);
    SectionDescription<R>& e2 = s.AddPage(Sheet.Fixed("tab.income.continued"), Utf8("TabSheet3"))
                                    .Add(Sheet.Heading("E.") + Sheet.Fixed("continued"));
    ColumnHeads(e2);
    // Goes on where the first tab stopped: that one ends with position 55, this one begins with
    // 56. Rows added to the table land here without a change to the loop.
    for (std::size_t i = 7; i < std::size(Rows); ++i)
        Income(e2, Rows[i]);
    for (int pole : {75, 76})
        e2.Row({C::Note(Sheet(pole)).Span(10), Amt(pole).Span(2)});
}

void ZwolnioneIOswiadczenie(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.exempt"), Utf8("TabSheet4"));
    SectionDescription<R>& f = page.Add(Sheet.Heading("F."), SectionStyle::Group);
    for (int pole : {77, 78})
        f.Row({C::Note(Sheet(pole)).Span(10), Amt(pole).Span(2)});
    f.Row({Sheet.Boxes(79, &R::SetPitR).Span(12)});
    SectionDescription<R>& g = page.Add(Sheet.Heading("G."), SectionStyle::Group);
    g.Row({C::Note(Sheet.Fixed("statement")).Span(12)});
    g.Row({Sheet.Text(80, &R::P80).Completes(LookupSource::Imiona).Span(6), Sheet.Text(81, &R::P81).Span(6)});
}

} // namespace

// Changes nothing in the frame, so the store mode, the white amount frames and the opening of the
// first names stay as OlderDialog sets them.
template <> ScreenDescription<TPit11> Pit8ADescription<TPit11, Pit11_12Sheet>() {
    ScreenDescription<R> s = OlderDialog<R>("Pit11Frm", 783, 426);
    DanePlatnika(s);
    DanePodatnika(s);
    Dochody(s);
    ZwolnioneIOswiadczenie(s);
    return s;
}

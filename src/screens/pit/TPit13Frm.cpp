/*
 * Builds the PIT-13 dialog: the specialization at the end takes the frame of the older dialogs,
 * replaces two of its settings and lets three functions append one tab each, in the order of the
 * calls. The form begins with a taxpayer instead of a payer, so the identification tab is laid out
 * here and not by AddPayer. Typed amounts are edits, and what the record computes is shown in
 * labels.
 */
#include "PitScreens.h"

namespace {

using R = TPit13;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit8ascreen;

const SheetCells<R>& Sheet = Cells<R, Pit13_10Sheet>;

constexpr auto Amt = AmountCell<R>;
constexpr auto Lbl = MoneyLabel<R>;
// A row of the form: position k's caption, its lines broken as the screen breaks them, and its box.
std::vector<Cell> Line(Cell box) {
    // The caption is looked up by the box's own Pole, so the words and the box can't belong to
    // different positions.
    return {C::Note(Sheet(box.Pole).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))).Span(9), box.Span(3)};
}

void DaneIdentyfikacyjne(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.identification"), Utf8("TabMain"));
    page.Add(Sheet.Heading("A."), SectionStyle::Group)
        .Row({Sheet.Text(6, &R::P6).Named(Utf8("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b = page.Add(Sheet.Heading("B."), SectionStyle::Group);
    b.Row({Sheet.Text(1, &R::P1).Named(Utf8("FNIP")).Masked(Utf8("999-999-99-99;1;_")).MaxLen(13).Span(3),
           Sheet.Text(7, &R::Nazwisko).Named(Utf8("FNazwisko")).Span(4),
           Sheet.Text(8, &R::Imie).Named(Utf8("FImie")).Completes(LookupSource::Imiona).Span(3),
           C::Date(9, Sheet(9), &R::DataUr).Named(Utf8("FDataUr")).Span(2)});
    b.Row({C::Note(Sheet.Heading("B.2.").section(QLatin1Char(' '), 1)).Span(12)});
    // The address starts at 10, one later than on most PIT forms, since the name, first name and
    // birth date take 7 to 9. It ends at 19, just before the first income row.
    pitscreen::AddressRows<R>(b, 10, screen_address::Members10<R>, true);
}

void DochodyZaliczka(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.income"), Utf8("TabSheet1"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
    c.Row({C::Note(Sheet.Fixed("C.sources")).Span(6), C::Note(Sheet.Fixed("C.revenue")).Span(2),
           C::Note(Sheet.Fixed("C.costs")).Span(2), C::Note(Sheet.Fixed("C.income")).Span(2)});
    for (int row = 0; row < 4; ++row) {
        // Each row takes three positions: row 0 has 20, 21 and 22, row 3 has 29, 30 and 31. The
        // row after the loop therefore starts at 32.
        const int first = 20 + 3 * row;
        c.Row({C::Note(Sheet(first)).Span(6), Amt(first).Span(2), Amt(first + 1).Span(2),
               Lbl(first + 2).Span(2)});
    }
    // All three columns of this row are computed, so none of them can be typed in.
    c.Row({C::Note(Sheet(32)).Span(6), Lbl(32).Span(2), Lbl(33).Span(2), Lbl(34).Span(2)});
    SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
    d.Row(Line(Lbl(35)));
    d.Row(Line(Lbl(36)));
}

void PodatekOswiadczenie(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.tax"), Utf8("TabSheet2"));
    SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
    e.Row({C::Memo(37, Sheet(37), &R::P37).Span(6), C::Memo(38, Sheet(38), &R::P38).Span(6)});
    for (int pole : {39, 40, 41})
        e.Row(Line(Amt(pole)));
    page.Add(Sheet.Heading("F.")).Row(Line(Lbl(42)));
    page.Add(Sheet.Heading("G.")).Row({C::Date(43, Sheet(43), &R::P43).Span(4)});
}

} // namespace

// The two settings must be assigned after OlderDialog, which fills them with its own values. The
// assignment to PaintedKinds replaces the whole set, so Amount has to be named again. Opens is
// left alone, and the first names still open with the dialog.
template <> ScreenDescription<TPit13> Pit8ADescription<TPit13, Pit13_10Sheet>() {
    ScreenDescription<R> s = OlderDialog<R>("Pit13Frm", 778, 437);
    // The record has no loading switch: every amount is stored, and recomputed, as it is left.
    s.Store = StoreMode::BeforeVerify;
    // The frames of the two long texts are white too.
    s.PaintedKinds = {CellKind::Amount, CellKind::Memo};
    DaneIdentyfikacyjne(s);
    DochodyZaliczka(s);
    PodatekOswiadczenie(s);
    return s;
}

#include "PitScreens.h"

namespace {

using R = TPit8A;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit8ascreen;

constexpr const Pit8ASheet& S = Pit8A_11Sheet;
const SheetCells<R>& Sheet = Cells<R, S>;

// The amounts the sheet keeps in whole zloty (the bases) in whole zloty, entered rates up to two
// decimals, taxes in the edit's own display.
const QString WholeZloty = QStringLiteral(",0 zł;-,0 zł");

void ColumnHeads(SectionDescription<R>& c) {
    c.Row({C::Note(Sheet.Fixed("C.sources")).Span(6), C::Note(Sheet.Fixed("C.base")).Span(2),
           C::Note(Sheet.Fixed("C.rate")).Span(1), C::Note(Sheet.Fixed("C.tax")).Span(3)});
}

// Row i of part C: its words (the caption of its base), the base, the rate (entered, or the form's figure)
// and the tax.
void TaxRow(SectionDescription<R>& c, std::size_t i) {
    const Pit8ARow& row = Pit8ARows[i];
    const Cell rate = row.Rate != 0 ? C::Rate(row.Rate) : C::Note(QString::number(row.FixedRate));
    Cell base = C::Amount(row.Base, {}, S.Formats.Whole(row.Base) ? WholeZloty : DefaultDisplay);
    if (row.Base == 30)
        base.Caption = QStringLiteral("30"); // the form's frame has no point here
    c.Row({C::Note(Sheet(row.Base)).Span(6), base.Span(2), rate.Span(1),
           C::Amount(row.Tax, {}, DefaultDisplay).Span(3)});
}

void DanePlatnika(ScreenDescription<R>& s) {
    AddPayer(s.AddPage(Sheet.Fixed("tab.payer"), Utf8("TabMain")), Sheet);
}

void ObliczeniePodatku(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.tax"), Utf8("TabSheet1"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
    ColumnHeads(c);
    for (std::size_t i = 0; i < 8; ++i)
        TaxRow(c, i);
}

void ObliczeniePodatkuCd(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.tax.continued"), Utf8("TabSheet2"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C.") + Sheet.Fixed("continued"));
    ColumnHeads(c);
    for (std::size_t i = 8; i < std::size(Pit8ARows); ++i)
        TaxRow(c, i);
    c.Row({C::Note(Sheet(51)).Span(9), C::Computed(51, LabelFormat::Money).Span(3)});
    c.Row({C::Note(Sheet(52)).Span(9), C::Amount(52, {}, DefaultDisplay).Span(3)});
    c.Row({C::Note(Sheet(53)).Span(9), C::Computed(53, LabelFormat::Money).Span(3)});
    SectionDescription<R>& d = page.Add(Sheet.Heading("D."), SectionStyle::Group);
    d.Row({Sheet.Text(54, &R::P54).Completes(LookupSource::Imiona).Span(6), Sheet.Text(55, &R::P55).Span(6)});
}

} // namespace

template <> ScreenDescription<TPit8A> Pit8ADescription<TPit8A, Pit8A_11Sheet>() {
    ScreenDescription<R> s = OlderDialog<R>("Pit8AFrm", 790, 422);
    DanePlatnika(s);
    ObliczeniePodatku(s);
    ObliczeniePodatkuCd(s);
    return s;
}

/*
 * Builds the PIT-4 dialog of edition 15: Description takes the frame of the older dialogs and four
 * functions append one tab each, in the order of the calls. The payer's sections and the column
 * heads of part C are shared with other PIT screens, while the rows are laid out here. Boxes are
 * tied to the record by position number, and the long text and the names of the signer by member.
 */
#include "Pit4Screen.h"
#include "PitScreens.h"
#include "PitWindow.h"

namespace {

using R = TPit4;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using screens::Utf8;

// Counts of taxpayers as whole numbers, every other amount with two decimals, the computed
// amounts in the currency format.
const QString Counts = QStringLiteral(",0;-,0");
const QString Amounts = QStringLiteral(",0.00;-,0.00");

// Amounts is the default format, so just the column of counts has to name another one.
Cell Amt(int pole, const QString& format = Amounts) {
    return C::Amount(pole, {}, format);
}
Cell Lbl(int pole) {
    return C::Computed(pole, LabelFormat::Money);
}

// The cells captioned from the edition's sheet.
const SheetCells<R> Sheet{Pit4_15ScreenCaptions, Pit4_15Headings, Pit4_15Texts};

// AddPayer covers positions 1 and 6 to 18, so the tax tab can start at 19.
void DaneIdentyfikacyjne(ScreenDescription<R>& s) {
    pit8ascreen::AddPayer(s.AddPage(Sheet.Fixed("tab.identification"), Utf8("TabDaneIdent")), Sheet);
}

void ObliczeniePodatku(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.tax"), Utf8("TabSheet3"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
    pit4screen::ColumnHeads(c, Sheet);
    for (int row = 1; row <= 8; ++row) {
        // Row 1 gives 19, 20 and 21, and row 8 gives 40, 41 and 42, which leaves 43 for the
        // computed row below. Counting rows from 0 would start at 16, inside the payer's address.
        const int first = 16 + 3 * row;
        c.Row({C::Note(Sheet(first)).Span(6), Amt(first, Counts).Span(2), Amt(first + 1).Span(2),
               Amt(first + 2).Span(2)});
    }
    c.Row({C::Note(Sheet(43)).Span(10), Lbl(43).Span(2)});
}

void ObliczenieCd(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.tax.continued"), Utf8("TabSheet1"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C.") + Sheet.Fixed("continued"));
    for (int pole = 44; pole <= 53; ++pole) {
        // 51 and 53 are computed by the record and shown as labels; the other eight positions are
        // typed in.
        const Cell box = pole == 51 || pole == 53 ? Lbl(pole) : Amt(pole);
        c.Row({C::Note(Sheet(pole)).Span(9), box.Span(3)});
    }
}

void OswiadczeniePlatnika(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.statement"), Utf8("TabSheet4"));
    page.Add(Sheet.Heading("D."), SectionStyle::Group).Row({C::Memo(54, Sheet(54), &R::P54).Span(12)});
    SectionDescription<R>& e = page.Add(Sheet.Heading("E."), SectionStyle::Group);
    e.Row({C::Note(Sheet.Fixed("statement")).Span(12)});
    e.Row({Sheet.Text(55, &R::P55).Named(Utf8("FImie")).Completes(LookupSource::Imiona).Span(6),
           Sheet.Text(56, &R::P56).Named(Utf8("FNazwisko")).Span(6)});
}

} // namespace

// TPit4Frm is an alias of FormScreen<TPit4>, so this defines the specialization declared in
// PitScreens.h.
template <> ScreenDescription<TPit4> TPit4Frm::Description() {
    ScreenDescription<R> s = pitscreen::OlderDialog<R>("Pit4Frm", 788, 422);
    DaneIdentyfikacyjne(s);
    ObliczeniePodatku(s);
    ObliczenieCd(s);
    OswiadczeniePlatnika(s);
    return s;
}

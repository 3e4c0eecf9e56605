#include "TPit5L_2Frm.h"

#include "Pit5LScreen.h"
#include "sheets/pit/FPit5L_2Captions.h"

namespace {

using R = TPit5L_2;

const QString ShareFormat = QStringLiteral(",0.00 %");

pit5lscreen::Pit5LTexts Texts2005() {
    return {QStringLiteral("Składki na ubezpieczenia społeczne")};
}

// What the 2005 screen changes in a cell of the 2006 one: the advances of the earlier
// months are the record's, carried from the previous month, in a label; labels and amount
// edits show the currency format, the shares keep their percent.
void Change(CellDescription<R>& cell) {
    if (cell.Pole == 31 && cell.Kind == CellKind::Amount) {
        CellDescription<R> carried = ScreenCells<R>::Computed(31, LabelFormat::Money);
        carried.Columns = cell.Columns;
        cell = carried;
    } else if (cell.Kind == CellKind::Computed) {
        cell.Format = LabelFormat::Money;
    } else if (cell.Kind == CellKind::Amount && cell.DisplayFormat != ShareFormat) {
        cell.DisplayFormat.clear();
    }
}

} // namespace

TPit5L_2Frm::TPit5L_2Frm(QWidget* parent) : EntryScreen<TPit5L_2>(Description(), parent) {}

ScreenDescription<TPit5L_2> TPit5L_2Frm::Description() {
    ScreenDescription<R> s =
        pit5lscreen::Pit5LPages<R>::Describe(QStringLiteral("Pit5L_2Frm"), Texts2005(), Pit5L_2Captions);
    for (ScreenPageDescription<R>& page : s.Pages)
        for (SectionDescription<R>& section : page.Sections)
            for (RowDescription<R>& row : section.Rows)
                for (CellDescription<R>& cell : row.Cells)
                    Change(cell);
    return s;
}

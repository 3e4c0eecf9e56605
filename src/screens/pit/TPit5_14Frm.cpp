#include "TPit5_14Frm.h"

#include "Pit5Screen15.h"
#include "sheets/pit/FPit5_14Captions.h"

namespace {

using R = TPit5_14;

const QString ShareFormat = QStringLiteral(",0.00 %");

pit5screen::Pit5Texts15 Texts2005() {
    return {QStringLiteral("E.3. INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH OD E.1 DO E.2"),
            QStringLiteral("Inne odliczenia"),
            QStringLiteral("ORDYNACJA PODATKOWA (DZ.U. NR 137, POZ.926, Z PÓŹN. ZM.)")};
}

// What the 2005 screen changes in a cell of the 2006 one: the advances of the earlier
// months are the record's sum, shown as the advances beside them; labels and amount edits
// show the currency format, the shares keep their percent.
void Change(CellDescription<R>& cell) {
    if (cell.Pole == 52 && cell.Kind == CellKind::Amount) {
        CellDescription<R> sum = ScreenCells<R>::Computed(52, LabelFormat::Money).PrintChecked();
        sum.Columns = cell.Columns;
        cell = sum;
    } else if (cell.Kind == CellKind::Computed) {
        cell.Format = LabelFormat::Money;
    } else if (cell.Kind == CellKind::Amount && cell.DisplayFormat != ShareFormat) {
        cell.DisplayFormat.clear();
    }
}

} // namespace

TPit5_14Frm::TPit5_14Frm(QWidget* parent) : EntryScreen<TPit5_14>(Description(), parent) {}

ScreenDescription<TPit5_14> TPit5_14Frm::Description() {
    ScreenDescription<R> s =
        pit5screen::Pit5Pages15<R>::Describe(QStringLiteral("Pit5_14Frm"), 574, Texts2005(), Pit5_14Captions);
    for (ScreenPageDescription<R>& page : s.Pages)
        for (SectionDescription<R>& section : page.Sections)
            for (RowDescription<R>& row : section.Rows)
                for (CellDescription<R>& cell : row.Cells)
                    Change(cell);
    return s;
}

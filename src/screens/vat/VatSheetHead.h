#pragma once

// The parts a VAT form's screen shows as its sheet has them: the head with the NIP and the
// two boxes the office fills, and the office's annotations at the foot.

#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"

namespace vat_sheet {

// The head's first row: the NIP (thirteen places, hyphens as typed) and the office's boxes 2
// and 3 beside it. The section is returned for the form's titles to follow.
template <class R>
SectionDescription<R>& AddHead(ScreenPageDescription<R>& page, const SheetCells<R>& sheet) {
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({sheet.Text(1, &R::P1)
                 .Named(QStringLiteral("FNip"))
                 .Masked(QStringLiteral("#############;1;_"))
                 .Span(5),
             sheet.Frame(2).Span(4), sheet.Frame(3).Span(3)});
    return top;
}

// The office's annotations under `title`: the box at `first` across the page, the next two
// side by side.
template <class R>
void AddOfficeNotes(ScreenPageDescription<R>& page, const QString& title, const SheetCells<R>& sheet,
                    int first) {
    SectionDescription<R>& notes = page.Add(title);
    notes.Row({sheet.Frame(first).Span(12)});
    notes.Row({sheet.Frame(first + 1).Span(6), sheet.Frame(first + 2).Span(6)});
}

} // namespace vat_sheet

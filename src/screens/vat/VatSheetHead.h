#pragma once

// The parts a VAT form's screen shows as its sheet has them: the head with the NIP and the
// two boxes the office fills, the sheet's texts a note shows in lines, the address, and the
// office's annotations at the foot.

#include "screens/ScreenAddress.h"
#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"

#include <initializer_list>
#include <span>

namespace vat_sheet {

// The sheet's texts under keys as the screen words them, a line each: the symbol over the
// title, the notes under the head.
template <class R> QString Lines(const SheetCells<R>& sheet, std::initializer_list<const char*> keys) {
    QStringList lines;
    for (const char* key : keys)
        lines << sheet.Fixed(key);
    return lines.join(QLatin1Char('\n'));
}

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

// Part `part` under its heading as the screen words it: where the screen breaks the heading
// over lines, its first line titles the section and the others stand in a note under it.
template <class R>
SectionDescription<R>& AddPart(ScreenPageDescription<R>& page, const SheetCells<R>& sheet, const char* part) {
    const QStringList lines = sheet.Heading(part).split(QLatin1Char('\n'));
    SectionDescription<R>& s = page.Add(lines.front());
    if (lines.size() > 1)
        s.Row({ScreenCells<R>::Note(lines.sliced(1).join(QLatin1Char('\n'))).Span(12)});
    return s;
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

#pragma once

// What the entry screens of the edition-4 NIP sheets (NIP-B, NIP-C, NIP-D) share: the
// window (every control stored when it is left, the findings in a grid), cells of the positions a sheet keeps
// by position rather than in a member of its own (nip::Text, nip::Date), the address of a block with the
// type-ahead of its parts, and the closing sections of the sheet: the date of filling, the signatures and the
// tax office's annotations.

#include "screens/EntryScreen.h"
#include "screens/ScreenAddress.h"
#include "screens/SheetCells.h"

#ifndef Q_MOC_RUN
#include "screens/TextLimits.h"
#endif

#include <array>
#include <string>
#include <vector>

namespace nip_screen {

using screens::Utf8;

// The mask of the 13 places of a NIP (digits, signs or blanks) at the head of a sheet.
inline const QString NipMask = QStringLiteral("#############;1;_");

// The window of a sheet screen.
template <class R>
ScreenDescription<R> SheetWindow(const char* formName, const char* weryfCaption, const char* gridName) {
    ScreenDescription<R> s = ScreenDescription<R>::Sizeable(QString::fromLatin1(formName), StoreMode::OnExit);
    s.Findings = FindingsView::Grid;
    s.WeryfCaption = QString::fromUtf8(weryfCaption);
    s.FindingsGridName = QString::fromLatin1(gridName);
    return s;
}

// A text of position `pole` kept by position, holding at most `maxLength` characters (and
// no more than the value table of texts keeps).
template <class R> CellDescription<R> Text(int pole, const QString& caption, int maxLength) {
    return ScreenCells<R>::Field(CellKind::Text, pole, caption).MaxLen(maxLength);
}

// A number kept by position, stored through the record's check routine (position, text),
// which sets the status shown on its edit.
template <class R>
CellDescription<R> Number(int pole, const QString& caption, int maxLength,
                          void (R::*check)(int, const QString&), FieldStatus R::*status) {
    return Text<R>(pole, caption, maxLength)
        .CheckedBy([pole, check](R& r, const QString& text) { (r.*check)(pole, text); })
        .ShowsStatus(status);
}

// A date kept by position.
template <class R> CellDescription<R> Date(int pole, const QString& caption) {
    return ScreenCells<R>::Field(CellKind::Date, pole, caption);
}

// Boxes whose captions the sheet breaks over lines: each box's first line beside it, the rest
// in a note under it.
template <class R> CellDescription<R> BrokenLabels(CellDescription<R> c) {
    for (qsizetype i = 0; i < c.BoxCaptions.size(); ++i)
        if (const qsizetype end = c.BoxCaptions[i].indexOf(QLatin1Char('\n')); end >= 0) {
            c = c.Continued(static_cast<int>(i) + 1, c.BoxCaptions[i].mid(end + 1));
            c.BoxCaptions[i].truncate(end);
        }
    return c;
}

// The small box at a block's left edge holding its number.
template <class R> CellDescription<R> BlockNumber(int k) {
    return ScreenCells<R>::Heading(QString::number(k));
}

// The rows of the ten parts of an address from position `first` on, laid out as `layout`, each
// made by cell(position, part): at most 80 characters each, but the country `countryLength`,
// the house and flat numbers 6 and the post code `codeLength` (0: no limit of their own).
template <class R, class Cell>
void AddressRows(SectionDescription<R>& section, const screen_address::Layout& layout, int first,
                 int countryLength, int codeLength, Cell cell) {
    const std::array<int, 10> lengths = {countryLength, 80, 80, 80, 80, 6, 6, 80, codeLength, 80};
    screen_address::Rows<R>(section, layout, [&](std::size_t, std::size_t k) {
        return cell(first + static_cast<int>(k), k).MaxLen(lengths[k]);
    });
}

// The rows of an address kept by position from `first` on, captioned from the sheet; the
// country at most 25 characters, the post code as many as the value table keeps.
template <class R> void AddAddress(SectionDescription<R>& section, int first, const SheetCells<R>& sheet) {
    AddressRows<R>(section, screen_address::NipRows, first, 25, text_limits::Tekst,
                   [&sheet](int pole, std::size_t) { return sheet.Text(pole); });
}

// The closing sections of a sheet: C with the date of filling and the two signatures that
// follow it, D with the office's annotations, captioned and headed from the sheet.
template <class R>
void AddClosing(ScreenPageDescription<R>& page, const SheetCells<R>& sheet, int datePole, QDate R::*date) {
    SectionDescription<R>& c = page.Add(sheet.Heading("C."));
    c.Row({sheet.Date(datePole, date).Span(4)});
    // Each signature across the page, so that its long caption reads whole.
    c.Row({sheet.Frame(datePole + 1).Span(12)});
    c.Row({sheet.Frame(datePole + 2).Span(12)});
    SectionDescription<R>& d = page.Add(sheet.Heading("D."));
    d.Row({sheet.Frame(datePole + 3).Span(12)});
}

// The top of a sheet's first page: its symbol and its title's lines, and under them the
// sheet's text `note`.
template <class R>
void AddSheetTop(ScreenPageDescription<R>& page, const SheetCells<R>& sheet, const char* note) {
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row(
        {ScreenCells<R>::Note(sheet.Fixed("symbol") + QLatin1Char('\n') + sheet.Fixed("title")).Span(12)});
    top.Row({ScreenCells<R>::Note(sheet.Fixed(note)).Span(12)});
}

// The heading of part `rest` (".", ".1.", ".2.") of part B's block k.
template <class R> QString BlockHeading(const SheetCells<R>& sheet, int k, const char* rest) {
    return sheet.Heading(("B." + std::to_string(k) + rest).c_str());
}

// The head of a NIP-B or NIP-C: the form's title, the note that it is only an attachment,
// and section A with the NIP (its status shown), the name lines and the REGON or PESEL.
template <class R> void AddNameSheetHead(ScreenPageDescription<R>& page, const SheetCells<R>& sheet) {
    using C = ScreenCells<R>;
    AddSheetTop(page, sheet, "only");
    SectionDescription<R>& a = page.Add(sheet.Heading("A."));
    a.Row({sheet.Text(1, &R::P1)
               .Named(QStringLiteral("FNip"))
               .Masked(NipMask)
               .CheckedBy([](R& r, const QString& text) { r.CheckNip(text); })
               .ShowsStatus(&R::P1Status)
               .Span(6)});
    a.Row({sheet.Memo(2, &R::P2).Named(QStringLiteral("FNazwa")).Span(12)});
    a.Row({sheet.Text(3, &R::P3).MaxLen(150).Span(12)});
    a.Row({C::Note(sheet.Fixed("legal")).Span(6), C::Note(sheet.Fixed("natural")).Span(6)});
}

// The footnote on the NIP of a sheet filed with an update.
template <class R> void AddNipFootnote(ScreenPageDescription<R>& page, const SheetCells<R>& sheet) {
    SectionDescription<R>& foot = page.Add(QString(), SectionStyle::Bare);
    foot.Row({ScreenCells<R>::Note(sheet.Fixed("nip.note")).Span(12)});
}

// The two pages of a NIP-B or NIP-C: the head and part B (its note, then blocks 1 to `perPage`)
// on the first, the blocks up to twice that and the closing sections on the second.
template <class R>
void AddBlockPages(ScreenDescription<R>& s, const SheetCells<R>& sheet, int perPage,
                   void (*block)(SectionDescription<R>&, int), int datePole, QDate R::*date) {
    ScreenPageDescription<R>& first = s.AddNumberedPage(1);
    AddNameSheetHead(first, sheet);
    SectionDescription<R>& b = first.Add(sheet.Heading("B."));
    b.Row({ScreenCells<R>::Note(sheet.Fixed("B.more")).Span(12)});
    for (int k = 1; k <= perPage; ++k)
        block(b, k);
    AddNipFootnote(first, sheet);
    ScreenPageDescription<R>& second = s.AddNumberedPage(2);
    SectionDescription<R>& rest = second.Add(QString());
    for (int k = perPage + 1; k <= 2 * perPage; ++k)
        block(rest, k);
    AddClosing(second, sheet, datePole, date);
}

} // namespace nip_screen

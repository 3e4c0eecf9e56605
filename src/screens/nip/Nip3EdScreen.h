#pragma once

// What the edition-3 NIP screens share: cells bound by position through the record's field
// table (the repeated blocks of these records keep their values in slots), the twelve parts
// of an address with the dictionaries they complete from, the groups of boxes, the
// declarant's closing section and the window of the group-box screens (a fixed dialog, the
// texts stored just before verifying and saving, the findings as text).

#include "screens/EntryScreen.h"
#include "screens/ScreenAddress.h"
#include "screens/SheetCells.h"
#include "sheets/nip/Nip3EdCaptions.h"

#ifndef Q_MOC_RUN
#include "core/ValueStore.h"
#endif

#include <array>

namespace nip3ed {

// The longest text of each part (0: as much as the value table keeps): the country 25, the
// house and flat numbers 6, the postal code free, the rest 80.
inline constexpr std::array<int, 12> AdresLimity = {25, 80, 80, 80, 80, 6, 6, 80, 0, 80, 80, 80};
// NIP-1's address of registered stay, its district of any length.
inline constexpr std::array<int, 12> ZameldowanieLimity = {25, 80, 0, 80, 80, 6, 6, 80, 0, 80, 80, 80};
inline constexpr std::array<int, 12> BezLimitow = {};

// A text of position `pole`, held in a member or a slot of the record.
template <class R> CellDescription<R> Text(int pole, const char* caption, int maxLength = 0) {
    CellDescription<R> c = ScreenCells<R>::Field(CellKind::Text, pole, QString::fromUtf8(caption));
    return maxLength > 0 ? c.MaxLen(maxLength) : c;
}

// The one box of position `pole` (kept under box 1), named after the position alone ("F45"):
// the frame carries `frameText`, the box `boxText`.
template <class R>
CellDescription<R> Single(int pole, const QString& frameText, const QString& boxText = QString()) {
    CellDescription<R> c = ScreenCells<R>::Mark(pole);
    c.Caption = ScreenCells<R>::PoleCaption(pole, frameText);
    c.BoxCaptions = QStringList{boxText};
    return c;
}

// The count of attached forms of position `pole`, captioned from the sheet, shown and never
// stored.
template <class R> CellDescription<R> Count(const SheetCells<R>& sheet, int pole, int R::*member) {
    return ScreenCells<R>::Display(
        QStringLiteral("F%1").arg(pole), sheet(pole), [member](R& r) { return QString::number(r.*member); },
        pole);
}

// Boxes whose box `box` is worded in two lines on the sheet: the second line goes on under
// the box.
template <class R> CellDescription<R> Continued(CellDescription<R> cell, int box) {
    const QStringList lines = cell.BoxCaptions[box - 1].split(QLatin1Char('\n'));
    cell.BoxCaptions[box - 1] = lines.front();
    return cell.Continued(box, lines.back());
}

// The number of a repeated block (an account, an address, a partner) in large figures.
template <class R> CellDescription<R> BlockNumber(int k) {
    return ScreenCells<R>::Note(
        QStringLiteral("<span style=\"font-size:18pt; font-weight:bold\">%1</span>").arg(k));
}

// Part A of NIP-B and NIP-C: the NIP, the kind of entity, the name lines and the REGON or
// PESEL, kept in the main declaration's header. The NIP is a plain edit of 13 characters:
// the main declaration keeps it with its hyphens, which an edit taking digits alone would
// show as blanks and write back into the main declaration so.
// Every position is captioned from the edition's sheet.
template <class R> void AddKindSheetHead(SectionDescription<R>& a, const SheetCells<R>& sheet) {
    a.Row({sheet.Text(1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
           sheet.Boxes(2, &R::SetRodzajPodmiotu, 2).Span(8)});
    a.Row({sheet.Memo(3).Span(8), sheet.Text(4).MaxLen(11).Span(4)});
    const QStringList notes = sheet.Fixed("footnotes").split(QLatin1Char('\n'));
    a.Row({ScreenCells<R>::Note(notes.front()).Span(6), ScreenCells<R>::Note(notes.back()).Span(6)});
}

// The window of NIP-1 and NIP-3: every value stored as its control is left, the findings as
// text, the three name lists opened after the declaration loads.
template <class R> ScreenDescription<R> PersonWindow(const char* formName) {
    ScreenDescription<R> s = ScreenDescription<R>::Sizeable(QString::fromLatin1(formName), StoreMode::OnExit);
    s.Opens = {Dictionary::Imiona, Dictionary::Meskie, Dictionary::Zenskie};
    s.OpensAfterLoad = true;
    return s;
}

// The head of NIP-1 and NIP-3: the NIP as typed with its hyphens, and the boxes of the
// document's number and status the office fills. The section is returned for the form's
// titles to follow.
template <class R>
SectionDescription<R>& AddHead(ScreenPageDescription<R>& page, const SheetCells<R>& sheet) {
    SectionDescription<R>& top = page.Add(QString(), SectionStyle::Bare);
    top.Row({sheet.Text(1).Named(QStringLiteral("FNip")).Masked(QStringLiteral("999-999-99-99;1;_")).Span(5),
             ScreenCells<R>::Frame(2, QString::fromUtf8(common::NumerDokumentu)).Span(4),
             ScreenCells<R>::Frame(3, QString::fromUtf8(common::Status)).Span(3)});
    return top;
}

// Section A of NIP-1 and NIP-3, headed and captioned from the sheet: the form's purpose (4), the tax
// office (5), whether the change of data changed the competent office (6) and the earlier
// office (7). Position 4 goes to the record by its position, its two boxes excluding each
// other there; position 6 through `zmiana`, or by its position when that is null.
template <class R>
void AddPurposeSection(ScreenPageDescription<R>& page, const SheetCells<R>& sheet,
                       void (R::*zmiana)(int, bool)) {
    SectionDescription<R>& a = page.Add(sheet.Heading("A."));
    a.Row({sheet.Boxes(4, nullptr, 2).Span(12)});
    a.Row({sheet.Text(5).MaxLen(150).Completes(LookupSource::Urzedy).Span(12)});
    a.Row({sheet.Boxes(6, zmiana, 2).Span(4),
           sheet.Text(7).MaxLen(150).Completes(LookupSource::Urzedy).Span(8)});
}

// How an address is laid out and completed.
struct Adres {
    const std::array<int, 12>* Limity = &AdresLimity;
    bool WielkoscLiter = false; // street and town complete respecting the letter case typed
    bool PoRolach = false; // editors named after their roles (a company's seat kept in the header), else F<n>
};

// The address from position `first` on in four rows, as the form lays it out: the ten parts
// of every address, then the phone and the fax.
template <class R> void AddAddress(SectionDescription<R>& section, int first, const Adres& a = {}) {
    const auto cell = [&](std::size_t k) {
        CellDescription<R> c =
            Text<R>(first + static_cast<int>(k), nip3edcaptions::Address[k], (*a.Limity)[k]);
        const char* role = k < 10 ? screen_address::Roles[k] : k == 10 ? "FTelefon" : "FFaks";
        return a.PoRolach ? c.Named(QString::fromLatin1(role)) : c;
    };
    screen_address::Rows<R>(
        section, screen_address::ThreeRows, [&](std::size_t, std::size_t k) { return cell(k); },
        a.WielkoscLiter);
    section.Row({cell(10).Span(6), cell(11).Span(6)});
}

// The declarant's closing section, part C: the statement, the first name (completing from the
// first names), the surname and the date of filling at positions first to first + 2, headed,
// worded and captioned from the sheet.
template <class R>
void AddDeclarant(ScreenPageDescription<R>& page, const SheetCells<R>& sheet, int first, bool nameCased) {
    SectionDescription<R>& c = page.Add(sheet.Heading("C."), SectionStyle::Group);
    c.Row({ScreenCells<R>::Note(sheet.Fixed("statement")).Span(12)});
    c.Row({sheet.Text(first).Completes(LookupSource::Imiona, nameCased).Span(4),
           sheet.Text(first + 1).Span(4), sheet.Date(first + 2).Span(4)});
}

// The window of the group-box screens: a fixed dialog with the buttons beside the pages,
// every text copied into the record just before verifying and saving, the findings as text;
// with `names`, the first names opened after the declaration loads, and with `closesNames`
// committed whenever the window closes.
template <class R> ScreenDescription<R> GroupBoxWindow(const char* formName, bool names, bool closesNames) {
    ScreenDescription<R> s =
        ScreenDescription<R>::Dialog(QString::fromLatin1(formName), StoreMode::BeforeVerify, 782, 520);
    if (names) {
        s.Opens = {Dictionary::Imiona};
        s.OpensAfterLoad = true;
    }
    if (closesNames)
        s.OnClose = [] { CloseImiona(); };
    return s;
}

} // namespace nip3ed

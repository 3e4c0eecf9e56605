/*
 * Describes the fixed dialog of VAT-7 edition 8. Description creates it and passes it through five
 * functions, which add one tab apiece in the order of the form. Amount rows are put together from
 * small helpers: Kwota, Suma and None make a cell, and the Row overloads set the sheet's words
 * beside it. Sheet supplies those words by position number, so a position's number decides both
 * its caption and the figure it stands for.
 */
#include "VatScreens.h"
#include "VatSheetHead.h"
#include "sheets/vat/FVat7Captions.h"

namespace {

using R = TVat7;
using C = ScreenCells<R>;
const SheetCells<R> Sheet{Vat7ScreenCaptions, Vat7Headings, Vat7Texts};

const QString Format = QStringLiteral(",0;-,0");

// The cell's own caption stays empty because Row prints the position's words in a note to its
// left.
CellDescription<R> Kwota(int pole) {
    return C::Amount(pole, QString(), Format);
}
// For figures that are computed rather than typed in: positions 38, 47, 50, 52 and 55.
CellDescription<R> Suma(int pole) {
    return C::Computed(pole, LabelFormat::Whole);
}
// Fills the tax column where a position has a base but no tax, so that the row keeps its full
// width.
CellDescription<R> None() {
    return C::Heading(QString());
}
// The overloads taking a text do the layout: 6 + 3 + 3 makes twelve columns. With two arguments,
// the type of the first one, text or cell, picks the overload.
std::vector<CellDescription<R>> Row(const QString& text, CellDescription<R> first,
                                    CellDescription<R> second) {
    return {C::Note(text).Span(6), first.Span(3), second.Span(3)};
}
// 9 + 3 also makes twelve, so a lone amount lines up with the second column of the two-amount
// rows.
std::vector<CellDescription<R>> Row(const QString& text, CellDescription<R> only) {
    return {C::Note(text).Span(9), only.Span(3)};
}
// Rows captioned as the sheet captions their first position.
std::vector<CellDescription<R>> Row(CellDescription<R> first, CellDescription<R> second) {
    // A cell without a position has Pole 0 and cannot name the row, so the other cell does.
    // Row(Kwota(20), None()) is captioned by position 20, Row(Kwota(22), Kwota(23)) by 22.
    return Row(Sheet(first.Pole != 0 ? first.Pole : second.Pole), std::move(first), std::move(second));
}
std::vector<CellDescription<R>> Row(CellDescription<R> only) {
    return Row(Sheet(only.Pole), std::move(only));
}
// The empty note takes the six columns of the row texts, which puts the two headings right above
// the amounts.
std::vector<CellDescription<R>> Columns(const QString& first, const QString& second) {
    return {C::Note(QString()).Span(6), C::Heading(first).Span(3), C::Heading(second).Span(3)};
}

void Identyfikacja(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Dane identyfikacyjne"), QStringLiteral("TabDaneIdent"));
    SectionDescription<R>& a = page.Add(Sheet.Heading("A."), SectionStyle::Group);
    a.Row({Sheet.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(8),
           Sheet.Boxes(7, &R::SetCel).Vertical().Span(4)});
    SectionDescription<R>& b = page.Add(Sheet.Heading("B."), SectionStyle::Group);
    b.Row({Sheet.Text(1, &R::P1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
           Sheet.Boxes(8, &R::SetRodzajPodatnika).Span(8)});
    b.Row({Sheet.Text(9, &R::P9).Named(QStringLiteral("FNazwa")).Span(12)});
    b.Row({C::Note(Sheet.Fixed("address")).Span(12)});
    vat_sheet::Address<R>(b, Sheet, 10, vat_sheet::Vat7Address<R>, 10);
}

void Sprzedaz(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C.1 - C.2."), QStringLiteral("TabC1"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
    // Positions 20, 21, 28 and 29 have a base alone; the other rows pair a base with the tax in
    // the next position, such as 22 with 23.
    c.Row(Columns(Sheet.Fixed("C.base"), Sheet.Fixed("C.tax")));
    c.Row(Row(Kwota(20), None()));
    c.Row(Row(Kwota(21), None()));
    c.Row(Row(Kwota(22), Kwota(23)));
    c.Row(Row(Kwota(24), Kwota(25)));
    c.Row(Row(Kwota(26), Kwota(27)));
    c.Row(Row(Kwota(28), None()));
    c.Row(Row(Kwota(29), None()));
    c.Row(Row(Kwota(30), Kwota(31)));
    c.Row(Row(Kwota(32), Kwota(33)));
    c.Row(Row(Kwota(34), Kwota(35)));
}

void Naliczony(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C.3 - D.2."), QStringLiteral("TabC3"));
    SectionDescription<R>& c3 = page.Add(Sheet.Heading("C.3."));
    c3.Row(Row(Kwota(36)));
    c3.Row(Row(Kwota(37)));
    c3.Row(Row(Suma(38)));
    SectionDescription<R>& d1 = page.Add(Sheet.Heading("D.1."));
    d1.Row(Row(Kwota(39)));
    d1.Row(Row(Kwota(40)));
    SectionDescription<R>& d2 = page.Add(Sheet.Heading("D.2."));
    d2.Row(Columns(Sheet.Fixed("D.2.net"), Sheet.Fixed("D.2.tax")));
    d2.Row(Row(Kwota(41), Kwota(42)));
    d2.Row(Row(Kwota(43), Kwota(44)));
}

void Zobowiazanie(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D.3. - D.4."), QStringLiteral("TabD3"));
    SectionDescription<R>& d3 = page.Add(Sheet.Heading("D.3."));
    d3.Row(Row(Kwota(45)));
    d3.Row(Row(Kwota(46)));
    d3.Row(Row(Suma(47)));
    // Section E is spread over two tabs: positions 48 to 52 stand here, 53 to 55 open the page
    // built by Zwrot, under the same heading.
    SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
    e.Row(Row(Kwota(48).ShowsStatus(&R::Status48)));
    e.Row(Row(Kwota(49).ShowsStatus(&R::Status49)));
    e.Row(Row(Suma(50)));
    e.Row(Row(Kwota(51)));
    e.Row(Row(Suma(52)));
}

void Zwrot(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("E."), QStringLiteral("TabE"));
    SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
    e.Row(Row(Kwota(53).ShowsStatus(&R::Status53)));
    e.Row(Row(Kwota(54).ShowsStatus(&R::Status54)));
    e.Row(Row(Suma(55)));
    SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
    f.Row({Sheet.Boxes(56, &R::SetCzynnosci).Vertical().Span(12)});
    f.Row(Row(Kwota(57)));
    f.Row(Row(Kwota(58)));
    SectionDescription<R>& g = page.Add(Sheet.Heading("G."));
    // Each request is a pair of boxes under one position, stored through a setter of the record
    // rather than a member per box.
    g.Row({Sheet.Boxes(59, &R::SetWniosekZwrot, 2).Span(6),
           Sheet.Boxes(60, &R::SetWniosekPrzyspieszenie, 2).Span(6)});
    SectionDescription<R>& h = page.Add(Sheet.Heading("H."));
    h.Row({Sheet.Text(61, &R::P61).Completes(LookupSource::Imiona).Span(3), Sheet.Text(62, &R::P62).Span(3),
           Sheet.Text(64, &R::P64).Span(3), Sheet.Date(65, &R::P65).Span(3)});
}

} // namespace

template <> ScreenDescription<TVat7> TVat7Frm::Description() {
    ScreenDescription<R> s =
        ScreenDescription<R>::Dialog(QStringLiteral("Vat7Frm"), StoreMode::OlderDialog, 783, 430);
    // Only the frames of the amounts typed in are white.
    s.PaintedKinds = {CellKind::Amount};
    Identyfikacja(s);
    Sprzedaz(s);
    Naliczony(s);
    Zobowiazanie(s);
    Zwrot(s);
    return s;
}

#include "VatScreens.h"
#include "VatSheetHead.h"
#include "sheets/vat/FVat7_9Captions.h"

namespace {

using R = TVat7_9;
using C = ScreenCells<R>;
const SheetCells<R> Sheet{Vat7_9ScreenCaptions, Vat7_9Headings, Vat7_9Texts};

// A row of section C to E: the sheet's words of its first position, then its base and tax
// boxes (or a grey box where the form has none).
std::vector<CellDescription<R>> Row(CellDescription<R> first, CellDescription<R> second) {
    // The row is named by its first cell that has a position. Row(Amount(20), None()) takes the
    // words of 20; Row(None(), Amount(38)) finds Pole 0 in the first cell and takes those of 38.
    const QString text = Sheet(first.Pole != 0 ? first.Pole : second.Pole);
    return {C::Note(text).Span(6), first.Span(3), second.Span(3)};
}
// The note's nine columns replace the text and the first amount of a two-cell row (6 + 3), so the
// single amount falls into the last column.
std::vector<CellDescription<R>> Row(CellDescription<R> only) {
    return {C::Note(Sheet(only.Pole)).Span(9), only.Span(3)};
}
// Row depends on this cell having no position: with a nonzero Pole in first place it would supply
// the wrong caption.
CellDescription<R> None() {
    return C::Heading(QString());
}

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddNumberedPage(1, {}, 2);
    SectionDescription<R>& top = vat_sheet::AddHead(page, Sheet);
    // The month and the year are given a function that reads the record and no member to write to,
    // so they are shown here but not edited. Both are numbers turned into text when read.
    top.Row({C::Note(vat_sheet::Lines(Sheet, {"symbol", "title"})).Span(6),
             C::Display(
                 QStringLiteral("FMies"), Sheet(4), [](R& r) { return QString::number(r.Mies); }, 4)
                 .Span(3),
             C::Display(
                 QStringLiteral("FRok"), Sheet(5), [](R& r) { return QString::number(r.Rok); }, 5)
                 .Span(3)});
    top.Row({C::Note(Sheet.Fixed("basis")).Span(12)});

    SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
    a.Row({Sheet.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(8),
           Sheet.Boxes(7, &R::SetCel).Span(4)});

    SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
    // B.1 is a note inside section B, while B.2 below is added to the page as a section of its
    // own; D.1 and D.2 are treated the same way.
    b.Row({C::Note(Sheet.Heading("B.1.")).Span(12)});
    b.Row({Sheet.Boxes(8, &R::SetRodzajPodatnika).Span(12)});
    b.Row({Sheet.Text(9, &R::P9).Named(QStringLiteral("FNazwa")).Span(12)});
    vat_sheet::Address<R>(page.Add(Sheet.Heading("B.2.")), Sheet, 10, vat_sheet::Vat7Address<R>);

    SectionDescription<R>& c = vat_sheet::AddPart(page, Sheet, "C.");
    c.Row({C::Note(QString()).Span(6), C::Heading(Sheet.Fixed("C.base")).Span(3),
           C::Heading(Sheet.Fixed("C.tax")).Span(3)});
    c.Row(Row(C::Amount(20), None()));
    c.Row(Row(C::Amount(21), None()));
    c.Row(Row(C::Amount(22), None()));
    c.Row(Row(C::Amount(23), None()));
    c.Row(Row(C::Amount(24), C::Amount(25)));
    c.Row(Row(C::Amount(26), C::Amount(27)));
    c.Row(Row(C::Amount(28), C::Amount(29)));
    c.Row(Row(C::Amount(30), None()));
    c.Row(Row(C::Amount(31), None()));
    c.Row(Row(C::Amount(32), C::Amount(33)));
    c.Row(Row(C::Amount(34), C::Amount(35)));
    c.Row(Row(C::Amount(36), C::Amount(37)));
    // Positions 38 and 39 have a tax and no base, so the empty box comes first to keep the amount
    // in the tax column.
    c.Row(Row(None(), C::Amount(38)));
    c.Row(Row(None(), C::Amount(39)));
    // Both totals are computed; the row takes its words from position 40.
    c.Row(Row(C::Computed(40, LabelFormat::Whole), C::Computed(41, LabelFormat::Whole)));
}

void Page2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddNumberedPage(2, {}, 3);
    SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
    d.Row({C::Note(Sheet.Heading("D.1.")).Span(12)});
    d.Row(Row(C::Amount(42)));
    d.Row(Row(C::Amount(43)));

    SectionDescription<R>& d2 = page.Add(Sheet.Heading("D.2."));
    d2.Row({C::Note(QString()).Span(6), C::Heading(Sheet.Fixed("D.2.net")).Span(3),
            C::Heading(Sheet.Fixed("D.2.tax")).Span(3)});
    d2.Row(Row(C::Amount(44), C::Amount(45)));
    d2.Row(Row(C::Amount(46), C::Amount(47)));

    SectionDescription<R>& d3 = page.Add(Sheet.Heading("D.3."));
    d3.Row(Row(C::Amount(48)));
    d3.Row(Row(C::Amount(49)));
    d3.Row(Row(C::Computed(50, LabelFormat::Whole)));

    SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
    e.Row(Row(C::Amount(51).ShowsStatus(&R::Status51)));
    e.Row(Row(C::Amount(52).ShowsStatus(&R::Status52)));
    e.Row(Row(C::Computed(53, LabelFormat::Whole)));
    e.Row(Row(C::Amount(54)));
    e.Row(Row(C::Computed(55, LabelFormat::Whole)));
    e.Row(Row(C::Amount(56).ShowsStatus(&R::Status56)));
    // These two amounts share one note, so they are made with Sheet.Amount, which gives each cell
    // its own caption. Row would print the words of 57 alone.
    e.Row({C::Note(Sheet.Fixed("E.of")).Span(6), Sheet.Amount(57).ShowsStatus(&R::Status57).Span(3),
           Sheet.Amount(58).ShowsStatus(&R::Status58).Span(3)});
    e.Row(Row(C::Computed(59, LabelFormat::Whole)));

    SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
    // Four separate positions with one box each, bound to their own members; Sheet(60, 1) is the
    // caption of box 1 of position 60.
    f.Row({C::Box(60, Sheet(60, 1), &R::P60).Span(3), C::Box(61, Sheet(61, 1), &R::P61).Span(3),
           C::Box(62, Sheet(62, 1), &R::P62).Span(3), C::Box(63, Sheet(63, 1), &R::P63).Span(3)});

    SectionDescription<R>& g = page.Add(Sheet.Heading("G."));
    g.Row({Sheet.Boxes(64, &R::SetWniosekZwrot, 2).Span(6),
           Sheet.Boxes(65, &R::SetWniosekPrzyspieszenie, 2).Span(6)});

    SectionDescription<R>& h = page.Add(Sheet.Heading("H."));
    h.Row({C::Note(Sheet.Fixed("statement")).Span(12)});
    h.Row({Sheet.Text(66, &R::P66).Completes(LookupSource::Imiona).Span(6), Sheet.Text(67, &R::P67).Span(6)});
    // The cells do not follow the numbering: 68 stands last, as a frame with a caption and no
    // record member behind it. The spans 4 + 3 + 5 fill the row.
    h.Row({Sheet.Text(69, &R::P69).Span(4), Sheet.Date(70, &R::P70).Span(3), Sheet.Frame(68).Span(5)});

    vat_sheet::AddOfficeNotes(page, Sheet.Heading("I."), Sheet, 71);
    SectionDescription<R>& notes = page.Add(QString(), SectionStyle::Bare);
    notes.Row({C::Note(Sheet.Fixed("instruction.mark") + Sheet.Fixed("instruction")).Span(12)});
}

} // namespace

template <> ScreenDescription<TVat7_9> TVat7_9Frm::Description() {
    ScreenDescription<R> s = ScreenDescription<R>::Sizeable(QStringLiteral("Vat7_9Frm"), StoreMode::OnExit);
    Page1(s);
    Page2(s);
    return s;
}

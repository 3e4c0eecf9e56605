/*
 * Describes the VAT-R notice window as two numbered pages. Description takes the window from
 * vatr_screen::NoticeWindow, then Page1 adds sections A and B and Page2 adds C to E. Section C
 * repeatedly needs boxes with a month and a year beside them, which GroupAndPeriod builds as one
 * row. Captions come from Sheet by position number, so cells, captions and record members have to
 * keep the same numbers.
 */
#include "VatROkres.h"
#include "VatScreens.h"
#include "VatSheetHead.h"
#include "sheets/vat/FVatRCaptions.h"

namespace {

using R = TVatR;
using C = ScreenCells<R>;
const SheetCells<R> Sheet{VatRScreenCaptions, VatRHeadings, VatRTexts};

// A group of boxes stacked on the left, the period of the next position beside them.
std::vector<CellDescription<R>> GroupAndPeriod(CellDescription<R> group, int pole, const char* yearName,
                                               int R::*miesiac, int R::*rok) {
    // The boxes take six of the twelve columns and leave six for the cells of the period. The
    // month editor's name is derived from the position, 31 giving "F31a"; the year's is passed in
    // because it does not follow one pattern ("F31b", but "f33b"). The lambdas hold pole by value,
    // since they are kept in the cells and run after this function has returned.
    std::vector<CellDescription<R>> row = {group.Vertical().Span(6)};
    for (CellDescription<R>&c : vatr_screen::Okres<R>(
             pole, Sheet, QStringLiteral("F%1a").arg(pole), QString::fromLatin1(yearName), miesiac, rok,
             [pole](R&r, int v) { r.SetOkresMiesiac(pole, v); },
             [pole](R&r, int v) { r.SetOkresRok(pole, v); }, 3))
        row.push_back(c);
    return row;
}

void Page1(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"));
    SectionDescription<R>& top = vat_sheet::AddHead(page, Sheet);
    top.Row({C::Note(vat_sheet::Lines(Sheet, {"symbol", "title"})).Span(12)});
    top.Row({C::Note(vat_sheet::Lines(Sheet, {"basis", "place"})).Span(12)});

    SectionDescription<R>& c = vat_sheet::AddPart(page, Sheet, "A.");
    c.Row({Sheet.Boxes(4, &R::SetCel).Span(12)});
    c.Row({Sheet.Text(5, &R::P5).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    c.Row({Sheet.Memo(6, &R::P6).Span(12)});
    c.Row({C::Note(Sheet.Fixed("A.note")).Span(12)});
    c.Row({Sheet.Boxes(7, &R::SetZmianaUrzedu).Span(4), Sheet.Text(8, &R::P8).Span(8)});

    SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
    b.Row({C::Note(Sheet.Heading("B.1.")).Span(12)});
    b.Row({Sheet.Boxes(9, &R::SetRodzajPodatnika).Span(12)});
    b.Row({Sheet.Text(10, &R::P10).Named(QStringLiteral("FNazwa")).Span(12)});
    b.Row({Sheet.Text(11, &R::P11).Named(QStringLiteral("FNazwaSkr")).Span(12)});
    b.Row({Sheet.Text(12, &R::P12).Masked(QStringLiteral("##############;1;_")).Span(7),
           Sheet.Date(13, &R::P13).Span(5)});

    // The thirteen members P14 to P26 match the positions counted from 14, so their order matters.
    // Adres gets the page rather than a section.
    vatr_screen::Adres<R>(page, Sheet, 14,
                          {&R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19, &R::P20, &R::P21, &R::P22,
                           &R::P23, &R::P24, &R::P25, &R::P26},
                          "FFaks");

    SectionDescription<R>& b3 = page.Add(Sheet.Heading("B.3."));
    b3.Row({Sheet.Text(27, &R::P27).Span(12)});
}

void Page2(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddNumberedPage(2);
    SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
    c.Row({C::Note(Sheet.Heading("C.1.")).Span(12)});
    c.Row({Sheet.Boxes(28, &R::SetOgolneInformacje).Vertical().Span(8),
           Sheet.Date(29, &R::P29).FaceColoured().Span(4)});
    // The period's position is the one after its boxes: boxes 30 go with period 31, whose month is
    // P31a and year P31b. The rows for 32, 34 and 36 follow the same rule.
    c.Row(GroupAndPeriod(Sheet.Boxes(30, &R::SetMetodaKasowa), 31, "F31b", &R::P31a, &R::P31b));
    c.Row(GroupAndPeriod(Sheet.Boxes(32, &R::SetOkresyKwartalne), 33, "f33b", &R::P33a, &R::P33b));
    c.Row(GroupAndPeriod(Sheet.Boxes(34, &R::SetSzczegolneProcedury), 35, "F35b", &R::P35a, &R::P35b));

    SectionDescription<R>& c2 = page.Add(Sheet.Heading("C.2."));
    c2.Row(GroupAndPeriod(Sheet.Boxes(36, &R::SetFormularzeVat), 37, "F37b", &R::P37a, &R::P37b));

    SectionDescription<R>& c3 = page.Add(Sheet.Heading("C.3."));
    c3.Row({Sheet.Boxes(38, &R::SetZalacznikVatRUE).Span(12)});

    SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
    d.Row({Sheet.Text(39, &R::P39).Completes(LookupSource::Imiona).Span(4), Sheet.Text(40, &R::P40).Span(8)});
    d.Row({Sheet.Text(41, &R::P41).Span(4), Sheet.Text(42, &R::P42).Span(8)});
    // Position 44 is a frame with a caption and no record member, unlike the date beside it.
    d.Row({Sheet.Date(43, &R::P43).Span(4), Sheet.Frame(44).Span(8)});

    vat_sheet::AddOfficeNotes(page, Sheet.Heading("E."), Sheet, 45);
}

} // namespace

template <> ScreenDescription<TVatR> TVatR_7Frm::Description() {
    ScreenDescription<R> s = vatr_screen::NoticeWindow<R>(QStringLiteral("VatR_7Frm"));
    Page1(s);
    Page2(s);
    return s;
}

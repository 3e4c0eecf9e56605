/*
 * Describes the entry dialog of PIT-5L edition 1 as data. Description starts the dialog, then
 * passes the same ScreenDescription through the page builders, called in the order of the form's
 * sections. The builders take captions and headings from the shared Sheet and tie cells to the
 * record by position number or member pointer. Blocks such as the taxpayer page and the
 * contribution rows come from pit5screen.
 */
#include "Pit5LScreen.h"
#include "PitScreens.h"
#include "PitWindow.h"

namespace {

using R = TPit5L;
using C = ScreenCells<R>;
using pit5screen::Contribution;
using pit5screen::OlderStyle;
using screens::Utf8;

// Both are called with a position number and give back a cell, so a row below reads as the
// positions it holds.
constexpr pit5screen::OlderAmount<R> Amt;
constexpr pit5screen::MoneyLabel<R> Lbl;

// The cells captioned from the edition's sheet.
const SheetCells<R> Sheet{Pit5L_1ScreenCaptions, Pit5L_1ScreenHeadings, Pit5L_1Texts};

void DochodCdoE(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("C. - E."), Utf8("TabDochodA"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C."), SectionStyle::Framed, 24);
    pit5screen::IncomeHeads(c, Sheet);
    // The spans fill the 24 columns given to section C: 5 + 4 + 1 for position 19 and its button,
    // 6 + 4 + 4 for 20 to 22. A wider cell has to take its columns from another.
    c.Row({C::Note(Sheet(19)).Span(5), Amt(19).ShowsStatus(&R::Status19).Span(4),
           pit5lscreen::PrzeliczBtn<R>().Span(1), Amt(20).ShowsStatus(&R::Status20).Span(6), Lbl(21).Span(4),
           Lbl(22).Span(4)});
    SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
    d.Row(Sheet.Line(Amt(23).ShowsStatus(&R::Status23)));
    pit5screen::ContributionRows(d, Sheet, Contribution::Social, OlderStyle());
    d.Row(Sheet.Line(Lbl(24).ShowsStatus(&R::Status24)));
    page.Add(Sheet.Heading("E.")).Row(Sheet.Line(Lbl(25)));
}

void PodatekFdoG(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("F. - G."), Utf8("TabSheet1"));
    SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
    Sheet.Lines(f, {Amt(26), Lbl(27)});
    SectionDescription<R>& g = page.Add(Sheet.Heading("G."));
    g.Row(Sheet.Line(Lbl(28)));
    pit5screen::ContributionRows(g, Sheet, Contribution::Health, OlderStyle());
    Sheet.Lines(
        g, {Lbl(29).ShowsStatus(&R::Status29).FrameNamed(Utf8("b29a")), Lbl(30), Lbl(31), Lbl(32), Lbl(33)});
}

void OgraniczenieG(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("G."), Utf8("TabSheet2"));
    // Parts G.4 and G.5 under part G's mark, and without a mark.
    SectionDescription<R>& g4 =
        page.Add(QStringLiteral("G. ") + Sheet.Heading("G.4.").section(QLatin1Char(' '), 1));
    g4.Row({C::Memo(34, Sheet(34), &R::P34).Span(6), C::Memo(35, Sheet(35), &R::P35).Span(6)});
    Sheet.Lines(g4, {Amt(36), Amt(37), Amt(38).ShowsStatus(&R::Status38)});
    // section(' ', 1) drops the text up to the first space: a heading shaped "G.5. Some words"
    // leaves "Some words". A heading without a space would come out empty.
    SectionDescription<R>& g5 = page.Add(Sheet.Heading("G.5.").section(QLatin1Char(' '), 1));
    Sheet.Lines(g5, {Lbl(39), Amt(40), Lbl(41), Amt(42)});
}

// Part H, rows first and last on one tab: each business's texts and share, its taken-over
// and current-month figures, and its figures since January; the second tab's heading says
// the part goes on.
void DzialalnoscH(ScreenDescription<R>& s, int first, int last, const char* tab, const char* name) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8(tab), Utf8(name));
    SectionDescription<R>& h =
        page.Add(Sheet.Heading("H.") + (first > 1 ? Sheet.Fixed("continued") : QString()));
    const auto texts = pit5lscreen::BusinessTexts<R>();
    // Rows count from 1 and texts from 0, so row 3 reads texts[2]; last must not exceed the number
    // of texts.
    for (int row = first; row <= last; ++row) {
        const int b = R::Row(row);
        pit5screen::Business(h, Sheet, row, b, texts[static_cast<std::size_t>(row - 1)], OlderStyle());
    }
}

void Zalaczniki(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Sheet.Fixed("tab.attachments"), Utf8("TabSheet5"));
    page.Add(Sheet.Heading("I."))
        .Row({C::Count(79, Sheet(79), &R::P79).Span(4), C::Count(80, Sheet(80), &R::P80).Span(4),
              C::Count(81, Sheet(81), &R::P81).Span(4)});
}

} // namespace

template <> ScreenDescription<TPit5L> TPit5LFrm::Description() {
    ScreenDescription<R> s = pitscreen::OlderDialog<R>("Pit5LFrm", 781, 447);
    // The frames of the long texts typed in are white too.
    s.PaintedKinds = {CellKind::Amount, CellKind::Memo};
    pit5screen::OlderTaxpayerPage(s, Sheet);
    DochodCdoE(s);
    PodatekFdoG(s);
    OgraniczenieG(s);
    // One builder serves both tabs; in the second call first is 3, which adds the "continued" text
    // to the heading.
    DzialalnoscH(s, 1, 2, "H. 1 - 2", "TabSheet3");
    DzialalnoscH(s, 3, 4, "H. 3 - 4", "TabSheet4");
    Zalaczniki(s);
    return s;
}

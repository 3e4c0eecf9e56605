/*
 * Builds the PIT-5 dialog of edition 13: Description takes the frame of the older dialogs, changes
 * two settings, adds the taxpayer's page and then calls one function per group of sections, in the
 * order of the form. Each function adds one tab, except that part L gets two. Blocks that repeat
 * on the form go to shared helpers, which receive the first position, the members and the style.
 * Those first positions come from the record's Layout, the other positions are written out.
 */
#include "Pit5ScreenParts.h"
#include "PitScreens.h"
#include "PitWindow.h"
#include "sheets/pit/FPit5_13Captions.h"

namespace {

using R = TPit5;
using C = ScreenCells<R>;
using Cell = CellDescription<R>;
using namespace pit5screen;

// The shared blocks and the amounts built directly with C::Amount take their formats from this one
// place.
Pit5Style Style() {
    return OlderStyle();
}

// Amt and Lbl are function objects here, called with a position like the plain functions of the
// other screens.
constexpr OlderAmount<R> Amt;
constexpr MoneyLabel<R> Lbl;

// The cells captioned from the edition's sheet.
const SheetCells<R> Sheet{Pit5_13ScreenCaptions, Pit5_13Headings, Pit5_13Texts};

void DochodyCdoE(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("C. - E."), Utf8("TabDochodA"));
    PartC(page.Add(Sheet.Heading("C."), SectionStyle::Framed, 24), Style(), Sheet);
    SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
    Sheet.Lines(d, {Amt(31).ShowsStatus(), Amt(32).ShowsStatus(), Lbl(33)});
    SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
    // SklSpolAktMies comes with a setter, SklSpolPopMies with its member alone. The rows belong
    // above 34 and have no position number of their own in this call.
    ContributionRows<R>(e, Sheet.Fixed("social"), Utf8("SklSpol"), &R::SklSpolPopMies, &R::SklSpolAktMies,
                        &R::SetSklSpolAktMies, Style());
    Sheet.Lines(e, {Lbl(34), Amt(35).ShowsStatus()});
}

void OdliczeniaE2doF(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("E.2. - F."), Utf8("TabSheet7"));
    SectionDescription<R>& e2 = page.Add(Sheet.Heading("E.2."));
    e2.Row(Sheet.Line(Amt(36).ShowsStatus()));
    e2.Row({C::Memo(37, Sheet(37), &R::P37).Span(8), Amt(38).ShowsStatus().Span(4)});
    SectionDescription<R>& e3 = page.Add(Sheet.Heading("E.3."));
    // Built directly so that the box carries the caption of position 40 itself, in the amount
    // format of Style.
    e3.Row({C::Memo(39, Sheet(39), &R::P39).Span(8),
            C::Amount(40, Sheet(40), Style().Amounts).ShowsStatus().Span(4)});
    SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
    Sheet.Lines(f, {Amt(41).ShowsStatus(), Amt(42).ShowsStatus()});
}

void ObliczenieGdoJ(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("G. - J."), Utf8("TabSheet6"));
    page.Add(Sheet.Heading("G.")).Row(Sheet.Line(Amt(43).ShowsStatus()));
    page.Add(Sheet.Heading("H.")).Row(Sheet.Line(Lbl(44)));
    SectionDescription<R>& i = page.Add(Sheet.Heading("I."));
    // In parts G to J the typed positions are 43 and 45; 44, 46 and 47 are labels the record fills
    // in.
    Sheet.Lines(i, {Amt(45), Lbl(46)});
    page.Add(Sheet.Heading("J.")).Row(Sheet.Line(Lbl(47)));
}

void ZaliczkaJ2doJ3(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("J.2. - J.3."), Utf8("TabSheet1"));
    SectionDescription<R>& j2 = page.Add(Sheet.Heading("J.2."));
    ContributionRows<R>(j2, Sheet.Fixed("health"), Utf8("SklZdrow"), &R::SklZdrowPopMies, &R::SklZdrowAktMies,
                        &R::SetSklZdrowAktMies, Style());
    Sheet.Lines(j2, {Lbl(48), Amt(49).ShowsStatus(), Amt(50).ShowsStatus()});
    j2.Row({C::Memo(51, Sheet(51), &R::P51).Span(8), Amt(52).ShowsStatus().Span(4)});
    SectionDescription<R>& j3 = page.Add(Sheet.Heading("J.3."));
    // Part J.3. has nothing to type: 53 to 56 are all computed.
    for (int pole : {53, 54, 55, 56})
        j3.Row(Sheet.Line(Lbl(pole)));
}

void OgraniczenieJ4doJ5(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("J.4. - J.5."), Utf8("TabSheet2"));
    SectionDescription<R>& j4 = page.Add(Sheet.Heading("J.4."));
    j4.Row({C::Memo(57, Sheet(57), &R::P57).Span(6), C::Memo(58, Sheet(58), &R::P58).Span(6)});
    Sheet.Lines(j4, {Amt(59), Amt(60), Amt(61).ShowsStatus()});
    SectionDescription<R>& j5 = page.Add(Sheet.Heading("J.5."));
    // Computed and typed positions alternate here, 62 and 64 being labels, 63 and 65 edits.
    // Turning one into the other changes who supplies the value.
    Sheet.Lines(j5, {Lbl(62), Amt(63), Lbl(64), Amt(65)});
}

void DzialalnoscK(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("K. 1 - 2"), Utf8("TabSheet3"));
    SectionDescription<R>& k = page.Add(Sheet.Heading("K."));
    // The members are paired by hand with the positions from Layout.K, so each inner list must
    // follow the order of the boxes. The second business lies nine positions after the first: 66
    // becomes 75.
    const std::array<std::array<QString R::*, 4>, 2> texts{
        {{&R::P66, &R::P67, &R::P68, &R::P69}, {&R::P75, &R::P76, &R::P77, &R::P78}}};
    for (int row = 1; row <= 2; ++row) {
        // Layout counts the rows from 1 and the array from 0, hence the row - 1 in the next
        // statement.
        const int first = R::Layout.K(row);
        OlderBusiness(k, Sheet, row, first, texts[static_cast<std::size_t>(row - 1)], Style());
    }
}

void DzialalnoscL(ScreenDescription<R>& s) {
    // One entry for each block of part L: the text members, a second pair of members and the
    // setter of its boxes. The blocks lie sixteen positions apart, 84 to 91 and 100 to 107, and
    // their order must match Layout.L.
    const PartLMembers<R> parts[] = {
        {{&R::P84, &R::P85, &R::P86, &R::P87, &R::P88, &R::P89}, {&R::P90, &R::P91}, &R::SetPreferencjeL1},
        {{&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105},
         {&R::P106, &R::P107},
         &R::SetPreferencjeL2},
    };
    // The first string serves both as the tab's caption and as the key of the heading in the
    // sheet, so it can't be reworded for the tab alone.
    const char* tabs[][2] = {{"L.1.", "TabSheet5"}, {"L.2.", "TabSheet8"}};
    for (int j = 1; j <= 2; ++j) {
        ScreenPageDescription<R>& page = s.AddPage(Utf8(tabs[j - 1][0]), Utf8(tabs[j - 1][1]));
        PartL(page.Add(Sheet.Heading(tabs[j - 1][0])), R::Layout.L(j), parts[j - 1], Style(), Sheet.Table());
    }
}

void NajemM(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(Utf8("M."), Utf8("TabSheet4"));
    SectionDescription<R>& m = page.Add(Sheet.Heading("M."));
    const std::array<std::array<QString R::*, 2>, 2> texts{{{&R::P116, &R::P117}, {&R::P123, &R::P124}}};
    for (int row = 1; row <= 2; ++row) {
        // A row uses first to first + 2 for its own cells and first + 3 for the amounts since
        // January: with first at 116 these are 116, 117, 118 and 119.
        const int first = R::Layout.M(row);
        const auto& t = texts[static_cast<std::size_t>(row - 1)];
        m.Row({Sheet.Text(first, t[0]).Span(5), Sheet.Text(first + 1, t[1]).Span(4),
               C::Amount(first + 2, Sheet(first + 2), Style().Shares).Span(3)});
        // The rows of part M are numbered on after those of part K: with KRows at 2 they are
        // sources 3 and 4. Passing the bare row would point at the sources of part K.
        SourceRows(m, R::Layout.KRows + row, Style());
        SinceJanuary(m, first + 3, Style(), Sheet.Table());
    }
    // Part N shares the tab with M. Its three counts are bound by member, unlike the amounts,
    // which go by position.
    page.Add(Sheet.Heading("N."))
        .Row({C::Count(130, Sheet(130), &R::P130).Span(4), C::Count(131, Sheet(131), &R::P131).Span(4),
              C::Count(132, Sheet(132), &R::P132).Span(4)});
}

} // namespace

// Both settings are changed after OlderDialog has filled them. The taxpayer's page has to come
// first, as the tabs follow the order of these calls.
template <> ScreenDescription<TPit5> TPit5Frm::Description() {
    ScreenDescription<R> s = pitscreen::OlderDialog<R>("Pit5Frm", 781, 447);
    // The frames of the long texts typed in are white too; no dictionary opens with it.
    s.PaintedKinds = {CellKind::Amount, CellKind::Memo};
    s.Opens.clear();
    OlderTaxpayerPage(s, Sheet);
    DochodyCdoE(s);
    OdliczeniaE2doF(s);
    ObliczenieGdoJ(s);
    ZaliczkaJ2doJ3(s);
    OgraniczenieJ4doJ5(s);
    DzialalnoscK(s);
    DzialalnoscL(s);
    NajemM(s);
    return s;
}

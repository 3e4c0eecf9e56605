/*
 * Builds the edition 3 NIP-2 entry window as a description of tabs, sections and cells, which
 * DescribedScreen gets through a pointer to Parts::Of. Of takes the bare window from nip3ed and
 * passes one description through the tab functions in turn; each appends its pages, so the order
 * of calls is the order of tabs. Captions come from the shared Sheet, and most cells name only a
 * position and reach the record by it, while boxes given a setter report through that. Positions
 * run on from one tab to the next, so changing the size of one block moves the start numbers of
 * those after it.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nip2_3screen {

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    // One caption source for each pairing of R and S. Static members of a template are initialised
    // in no set order against other statics, so Of must not run from another static's initialiser,
    // where this could still be unbuilt.
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // An address of business with its reason, from position `pole` on.
    static void AddPlace(SectionDescription<R>& section, int pole, void (R::*setter)(int, bool)) {
        // A place takes thirteen positions: the reason at `pole` and the twelve address parts at
        // `pole + 1` to `pole + 12`. From 74 the address fills 75 to 86, the next place starts at
        // 87, and the third, from 100, ends at 112, just before section C's 113.
        section.Row({Sheet.Boxes(pole, setter, 2).Vertical().Span(12)});
        nip3ed::AddAddress<R>(section, pole + 1, {.WielkoscLiter = true});
    }

    static void TabA(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("A"), QStringLiteral("TabA"));
        SectionDescription<R>& a = page.Add(Sheet.Heading("A."), SectionStyle::Group);
        // Continued splits the caption of box 3 at its line break and puts the last line under the
        // box. The sheet must word that box in two lines: with a single line, front and back are
        // the same and the text would show twice.
        a.Row({nip3ed::Continued(Sheet.Boxes(4, &R::SetPrzeznaczenie, 3), 3).Vertical().Span(12)});
        a.Row({Sheet.Text(5).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
        a.Row({Sheet.Boxes(6, &R::SetZmianaDanych, 2).Span(12)});
        a.Row({C::Note(Sheet.Fixed("office changed")).Span(12)});
        a.Row({Sheet.Text(7).Completes(LookupSource::Urzedy).Span(12)});
        SectionDescription<R>& b = page.Add(Sheet.Heading("B."), SectionStyle::Group);
        // The company's NIP is grouped 3-2-2-3, unlike the 3-3-2-2 that nip3ed::AddHead uses for
        // NIP-1 and NIP-3.
        b.Row({Sheet.Text(1)
                   .Named(QStringLiteral("FNIP"))
                   .Masked(QStringLiteral("999-99-99-999;1;_"))
                   .Span(4)});
        b.Row({Sheet.Text(8).Named(QStringLiteral("FNazwa")).Span(12)});
        b.Row({Sheet.Text(9).Named(QStringLiteral("FNazwaSkr")).Span(12)});
        b.Row({Sheet.Text(10)
                   .Named(QStringLiteral("FRegon"))
                   .Masked(QStringLiteral("999999999-99999;1;_"))
                   .Span(12)});
    }

    static void TabB2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page =
            s.AddPage(QStringLiteral("B.2. - B.3."), QStringLiteral("TabSheet2"));
        SectionDescription<R>& b2 = page.Add(Sheet.Heading("B.2."), SectionStyle::Group);
        b2.Row({Sheet.Text(11).Span(12)});
        b2.Row({Sheet.Text(12).Span(12)});
        b2.Row({Sheet.Date(13).Span(4), Sheet.Text(14).Masked(QStringLiteral("99999999999;1;_")).Span(8)});
        // The seat fills 15 to 26. BezLimitow holds zeros, for which nip3ed::Text sets no length
        // limit. This is the one address here with PoRolach, so its editors are named after their
        // roles and the other addresses keep names made from positions.
        nip3ed::AddAddress<R>(page.Add(Sheet.Heading("B.3."), SectionStyle::Group), 15,
                              {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true, .PoRolach = true});
    }

    static void TabB4(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("B.4 - B.5 "), QStringLiteral("TabSheet3"));
        SectionDescription<R>& b4 = page.Add(Sheet.Heading("B.4."), SectionStyle::Group);
        b4.Row({Sheet.Boxes(27, &R::SetRodzajDaty, 2).Vertical().Span(12)});
        b4.Row({Sheet.Date(28).Span(4)});
        SectionDescription<R>& b5 = page.Add(Sheet.Heading("B.5."), SectionStyle::Group);
        b5.Row({Sheet.Boxes(29, &R::SetFormaOrganizacyjna).InColumns(2).Span(12)});
        b5.Row({Sheet.Boxes(30, &R::SetFormaPrawna, 2).Span(12)});
        b5.Row({Sheet.Text(31).Span(10), Sheet.Text(32).MaxLen(2).Span(2)});
        b5.Row({C::Note(Sheet.Fixed("not for units")).Span(12)});
    }

    static void TabB6(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("B.6. - B.8."), QStringLiteral("TabB3"));
        SectionDescription<R>& b6 = page.Add(Sheet.Heading("B.6."), SectionStyle::Group);
        b6.Row({Sheet.Boxes(33, &R::SetBilans, 2).Span(12)});
        b6.Row({C::Codes(34, Sheet(34), &R::SetStatus, Sheet.BoxCaptions(34, 7)).InColumns(2).Span(12)});
        SectionDescription<R>& b7 = page.Add(Sheet.Heading("B.7."), SectionStyle::Group);
        // Each pass lays out three positions, a text, a pair of boxes and a text: 35 to 37, then
        // 38 to 40. With no setter the boxes go to the record by their position.
        for (int first : {35, 38})
            b7.Row({Sheet.Text(first).MaxLen(25).Span(3), Sheet.Boxes(first + 1, nullptr, 2).Span(5),
                    Sheet.Text(first + 2).MaxLen(25).Span(4)});
        SectionDescription<R>& b8 = page.Add(Sheet.Heading("B.8."), SectionStyle::Group);
        b8.Row({Sheet.Memo(41).MaxLen(250).Span(12)});
        b8.Row({Sheet.Text(42).MaxLen(5).Span(4), Sheet.Frame(43).Span(4), Sheet.Frame(44).Span(4)});
    }

    static void TabB9(ScreenDescription<R>& s) {
        SectionDescription<R>& b9 = s.AddPage(QStringLiteral("B.9."), QStringLiteral("TabSheet6"))
                                        .Add(Sheet.Heading("B.9."), SectionStyle::Group);
        // Single leaves exactly one box caption, so 1 is the only box number Continued can take
        // here. The wording sits on the box and the frame text stays empty.
        b9.Row({nip3ed::Continued(nip3ed::Single<R>(45, "", Sheet(45, 1)), 1).Span(12)});
        // Each block takes four positions, the last being its box: 46 to 49, 50 to 53 and 54 to
        // 57, which leaves 58 for the next tab.
        for (int b : {46, 50, 54}) {
            b9.Row({Sheet.Text(b).Span(12)});
            b9.Row({Sheet.Text(b + 1).Span(5), Sheet.Text(b + 2).Span(4),
                    nip3ed::Single<R>(b + 3, "", Sheet(b + 3)).Span(3)});
        }
    }

    static void TabB10(ScreenDescription<R>& s) {
        SectionDescription<R>& b10 = s.AddPage(QStringLiteral("B.10."), QStringLiteral("TabSheet7"))
                                         .Add(Sheet.Heading("B.10."), SectionStyle::Group);
        b10.Row({nip3ed::Continued(Sheet.Boxes(58, &R::SetRodzajDokumentacji, 4), 2).InColumns(2).Span(12)});
        b10.Row({Sheet.Boxes(59, &R::SetProwadzenieDokumentacji, 2).Span(12)});
        b10.Row({Sheet.Text(60).MaxLen(13).Span(4), Sheet.Text(61).Span(8)});
        // Twelve parts from 62 end at 73, and the first place of B.11 follows at 74.
        nip3ed::AddAddress<R>(b10, 62, {.WielkoscLiter = true});
    }

    static void TabB11(ScreenDescription<R>& s) {
        AddPlace(s.AddPage(QStringLiteral("B.11."), QStringLiteral("TabSheet10"))
                     .Add(Sheet.Heading("B.11."), SectionStyle::Group),
                 74, &R::SetPowodAdresu74);
        // Picks up the section just added above, so both places share it. This has to stay ahead
        // of the next AddPage, after which back() would mean the new page, which has no section
        // yet.
        AddPlace(s.Pages.back().Sections.back(), 87, &R::SetPowodAdresu87);

        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("B.11. cd."), QStringLiteral("TabSheet8"));
        AddPlace(page.Add(Sheet.Heading("B.11."), SectionStyle::Group), 100, &R::SetPowodAdresu100);
        SectionDescription<R>& c = page.Add(Sheet.Heading("C."), SectionStyle::Group);
        c.Row({Sheet.Text(113).Span(12)});
        c.Row({Sheet.Text(114).Span(12)});
        c.Row({Sheet.Text(115).Masked(QStringLiteral("999-99-99-999;1;_")).Span(6),
               Sheet.Text(116).Masked(QStringLiteral("999999999;1;_")).Span(6)});
    }

    static void TabC2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page =
            s.AddPage(QStringLiteral("C.2. - C.3."), QStringLiteral("TabSheet1"));
        SectionDescription<R>& c2 = page.Add(Sheet.Heading("C.2."), SectionStyle::Group);
        c2.Row({Sheet.Text(117).MaxLen(150).Span(12)});
        c2.Row({Sheet.Text(118).MaxLen(150).Span(12)});
        c2.Row({Sheet.Date(119).Span(4), Sheet.Text(120).Masked(QStringLiteral("99999999999;1;_")).Span(8)});
        // Follows the seat of B.3 in having no length limits, but without PoRolach, as the role
        // names are already taken there. It fills 121 to 132, just before the counts of tab D.
        nip3ed::AddAddress<R>(page.Add(Sheet.Heading("C.3."), SectionStyle::Group), 121,
                              {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true});
    }

    static void TabDE(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D, E"), QStringLiteral("TabSheet11"));
        SectionDescription<R>& d = page.Add(Sheet.Heading("D."), SectionStyle::Group);
        // Count only displays the record's number, so these four cells give the record nothing
        // back on saving.
        d.Row({nip3ed::Count(Sheet, 133, &R::P133).Span(3), nip3ed::Count(Sheet, 134, &R::P134).Span(3),
               nip3ed::Count(Sheet, 135, &R::P135).Span(3), nip3ed::Count(Sheet, 136, &R::P136).Span(3)});
        SectionDescription<R>& e = page.Add(Sheet.Heading("E."), SectionStyle::Group);
        e.Row({Sheet.Text(137).Completes(LookupSource::Imiona).Span(4), Sheet.Text(138).Span(4),
               Sheet.Date(139).Span(4)});
    }

    static ScreenDescription<R> Of() {
        // The first flag opens the first names, which position 137 completes from, once the
        // declaration has loaded; the second runs CloseImiona whenever the window closes.
        ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("Nip2Frm", true, true);
        s.CancelName = QStringLiteral("BitBtn2");
        // Nine calls give ten tabs, as TabB11 adds two pages.
        TabA(s);
        TabB2(s);
        TabB4(s);
        TabB6(s);
        TabB9(s);
        TabB10(s);
        TabB11(s);
        TabC2(s);
        TabDE(s);
        return s;
    }
};

} // namespace nip2_3screen

// NIP-2 of edition 3 (a company): the form's sections over ten tabs and the verification text; a
// save the record refuses (the company gone from the register) keeps the window.
template <class R, const NipSheet& S> using Nip2_3Screen = DescribedScreen<R, &nip2_3screen::Parts<R, S>::Of>;

/*
 * Turns an NIP-3 sheet description into a two-page entry window. Of is the entry point that the
 * alias at the end hands to DescribedScreen: it takes the window from PersonWindow, sets its
 * captions, then lets Page1 and Page2 append their pages. Both pages take headings, labels and
 * cells from the one shared Sheet, and address the record by position number, with no member
 * pointers passed. Spans in a full row add up to 12, so widening one cell means narrowing its
 * neighbours.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nip3_3screen {

using nip3ed::Single;

// S is a reference parameter, so the sheet passed in must be an object with static storage
// duration; each pair of R and S gets its own Sheet.
template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // An address from position `first` (twelve parts) and its date.
    static void AddAddress(SectionDescription<R>& section, int first) {
        nip3ed::AddAddress<R>(section, first);
        // The date sits right behind the twelve parts: from 31 the parts take 31 to 42 and the
        // date 43, from 45 they take 45 to 56 and the date 57.
        section.Row({Sheet.Date(first + 12).Span(4)});
    }

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1);
        SectionDescription<R>& top = nip3ed::AddHead(page, Sheet);
        top.Row({C::Note(Sheet.Fixed("title")).Span(12)});

        // Positions 6 and 16 go to the record by their position: their two boxes exclude
        // each other there, as the record's setters of each box do.
        nip3ed::AddPurposeSection<R>(page, Sheet, nullptr);

        SectionDescription<R>& b1 = page.Add(Sheet.Heading("B."));
        b1.Row({C::Note(Sheet.Heading("B.1.")).Span(12)});
        // The mask has eleven places, the same as MaxLen, so the two have to change together.
        b1.Row({Sheet.Text(8).MaxLen(11).Masked(QStringLiteral("99999999999;1;_")).Span(4),
                Sheet.Text(9).MaxLen(80).Span(8)});
        b1.Row({Sheet.Text(10).MaxLen(80).Completes(LookupSource::Imiona).Span(4),
                Sheet.Text(11).MaxLen(80).Completes(LookupSource::Imiona).Span(4),
                Sheet.Text(12).MaxLen(80).Completes(LookupSource::Meskie).Span(4)});
        b1.Row({Sheet.Text(13).MaxLen(80).Completes(LookupSource::Zenskie).Span(4), Sheet.Date(14).Span(3),
                Sheet.Text(15).MaxLen(80).Completes(LookupSource::Miasta).Span(5)});
        b1.Row({Sheet.Boxes(16, nullptr, 2).Span(4), Sheet.Text(17).MaxLen(80).Span(8)});
        b1.Row({Sheet.Text(18).MaxLen(80).Span(6), Sheet.Text(19).MaxLen(30).Span(6)});
        b1.Row({Sheet.Text(20).MaxLen(120).Span(12)});

        SectionDescription<R>& b2 = page.Add(Sheet.Heading("B.2."));
        b2.Row({Sheet.Text(21).MaxLen(20).Span(8), Sheet.Date(22).Span(4)});
        b2.Row({Sheet.Text(23).MaxLen(20).Span(8), Sheet.Date(24).Span(4)});

        SectionDescription<R>& b3 = page.Add(Sheet.Heading("B.3."));
        // Each pass lays out three consecutive positions, 25 to 27 and then 28 to 30, which ends
        // the page just before the address at 31.
        for (int first : {25, 28})
            b3.Row({Sheet.Text(first).MaxLen(25).Completes(LookupSource::Kraje).Span(3),
                    Sheet.Boxes(first + 1, nullptr, 2).Span(5), Sheet.Text(first + 2).MaxLen(25).Span(4)});
    }

    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        SectionDescription<R>& b4 = page.Add(Sheet.Heading("B.4."));
        AddAddress(b4, 31);
        // Position 44 follows the date at 43. Its text is that of box 1 on the sheet, whereas 61
        // below uses the caption of the position itself.
        b4.Row({Single<R>(44, "", Sheet(44, 1)).Span(12)});
        AddAddress(page.Add(Sheet.Heading("B.5.")), 45);

        SectionDescription<R>& b6 = page.Add(Sheet.Heading("B.6."));
        b6.Row({Sheet.Text(58).MaxLen(120).Span(12)});
        b6.Row({Sheet.Text(59).MaxLen(120).Span(5), Sheet.Text(60).MaxLen(120).Span(5),
                Single<R>(61, Sheet(61)).Span(2)});

        SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
        // Position 62 shows a constant "0": the function ignores the record passed to it, so the
        // text is the same for every record.
        c.Row({C::Display(
                   QStringLiteral("F62"), Sheet(62), [](R&) { return QStringLiteral("0"); }, 62)
                   .Span(3),
               Sheet.Date(63).Span(4), C::Note(Sheet.Fixed("closed")).Span(5)});

        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        d.Row({Sheet.Text(64).MaxLen(80).Span(4), Sheet.Text(65).MaxLen(80).Span(8)});
        d.Row({Sheet.Date(66).Span(4), Sheet.Frame(67).Span(8)});

        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        e.Row({Sheet.Text(68).MaxLen(13).Span(4), Sheet.Memo(69).Span(8)});

        SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
        f.Row({Sheet.Frame(70).Span(12)});
        f.Row({Sheet.Frame(71).Span(6), Sheet.Frame(72).Span(6)});
        f.Row({Sheet.Frame(73).Span(6), Sheet.Frame(74).Span(6)});
        f.Row({Sheet.Frame(75).Span(4), Sheet.Frame(76).Span(4), Sheet.Frame(77).Span(4)});
    }

    static ScreenDescription<R> Of() {
        // None of the name lists is committed when the window closes.
        ScreenDescription<R> s = nip3ed::PersonWindow<R>("Nip3_3Frm");
        s.WeryfCaption = QStringLiteral("&Weryfikacja");
        s.CancelName = QStringLiteral("BitBtn2");
        // Each call appends its page to s, so the order here is the order of the pages.
        Page1(s);
        Page2(s);
        return s;
    }
};

} // namespace nip3_3screen

// NIP-3 of edition 3 (a person running no business alone): the two pages of the paper form and
// the verification text; the window's placement is remembered.
template <class R, const NipSheet& S> using Nip3_3Screen = DescribedScreen<R, &nip3_3screen::Parts<R, S>::Of>;

/*
 * Describes a window of four numbered pages whose cells follow the positions of the sheet S. Of()
 * creates the window, sets what happens on closing and lets Page1 to Page4 add their pages in
 * turn. Most cells name only a position, from which Sheet supplies the caption; boxes with several
 * choices also get a setter of R, and the three counts a member pointer. AddAccount and
 * nip3ed::AddAddress lay out the repeated groups from a first position, so a wrong start would tie
 * a whole group to the wrong fields.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nip1_3screen {

using nip3ed::Single;

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    // One object for each pair of R and S, shared by the page functions. S is a reference template
    // argument, so it has to name an object with static storage duration.
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // A bank account from position `b`: the bank, the number, the holder (the bank and the
    // holder up to 120 characters, the number 80, the first account's number 120 as well) and
    // the box of its closing.
    static void AddAccount(SectionDescription<R>& section, int b) {
        section.Row({Sheet.Text(b).MaxLen(120).Span(12)});
        // The test looks at the start of the block, not at the number's own position: b = 52 gives
        // position 53 a limit of 120, while b = 65 gives position 66 a limit of 80. Should the
        // first account ever be renumbered, this constant has to follow.
        section.Row({Sheet.Text(b + 1).MaxLen(b == 52 ? 120 : 80).Span(5),
                     Sheet.Text(b + 2).MaxLen(120).Span(5), Single<R>(b + 3, Sheet(b + 3)).Span(2)});
    }

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1);
        // AddHead returns the section it worked on, and the title and the legal act are added to
        // that same section as further rows.
        SectionDescription<R>& top = nip3ed::AddHead(page, Sheet);
        top.Row({C::Note(Sheet.Fixed("title")).Span(12)});
        top.Row({C::Note(Sheet.Fixed("act")).Span(12)});

        nip3ed::AddPurposeSection<R>(page, Sheet, &R::SetZmianaDanych);

        SectionDescription<R>& b1 = page.Add(Sheet.Heading("B."));
        b1.Row({C::Note(Sheet.Heading("B.1.")).Span(12)});
        b1.Row({Sheet.Text(8).Masked(QStringLiteral("99999999999;1;_")).Span(4), Sheet.Text(9).Span(8)});
        // Positions 10 and 11 complete from Imiona, 12 from Meskie and 13 from Zenskie, the three
        // lists that the closing handler in Of() closes.
        b1.Row({Sheet.Text(10).Completes(LookupSource::Imiona).Span(4),
                Sheet.Text(11).MaxLen(80).Completes(LookupSource::Imiona).Span(4),
                Sheet.Text(12).MaxLen(80).Completes(LookupSource::Meskie).Span(4)});
        b1.Row({Sheet.Text(13).MaxLen(80).Completes(LookupSource::Zenskie).Span(4),
                Sheet.Date(14).Named(QStringLiteral("FDataUr")).Span(3),
                Sheet.Text(15).MaxLen(80).Completes(LookupSource::Miasta).Span(5)});
        b1.Row({Sheet.Boxes(16, &R::SetPlec, 2).Span(4), Sheet.Text(17).MaxLen(80).Span(8)});
        b1.Row({Sheet.Text(18).MaxLen(80).Span(6), Sheet.Text(19).MaxLen(80).Span(6)});
        b1.Row({Sheet.Text(20).MaxLen(150).Span(12)});
        SectionDescription<R>& b2 = page.Add(Sheet.Heading("B.2."));
        // Positions 21 to 23 and 24 to 26 are two rows of the same shape. They differ in the
        // setter, since each pair of boxes writes through its own.
        b2.Row({Sheet.Text(21).MaxLen(25).Completes(LookupSource::Kraje).Span(3),
                Sheet.Boxes(22, &R::SetCel22, 2).Span(5), Sheet.Text(23).MaxLen(25).Span(4)});
        b2.Row({Sheet.Text(24).MaxLen(25).Completes(LookupSource::Kraje).Span(3),
                Sheet.Boxes(25, &R::SetCel25, 2).Span(5), Sheet.Text(26).MaxLen(25).Span(4)});
    }

    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        SectionDescription<R>& b3 = page.Add(Sheet.Heading("B.3."));
        // An address takes twelve positions, here 27 to 38, so the next cell is 39. This is the
        // one address on the form that is given its own Limity; the others keep the defaults of
        // the options.
        nip3ed::AddAddress<R>(b3, 27, {.Limity = &nip3ed::ZameldowanieLimity});
        b3.Row({Single<R>(39, "", Sheet(39, 1)).Span(12)});
        nip3ed::AddAddress<R>(page.Add(Sheet.Heading("B.4.")), 40);
        SectionDescription<R>& b5 = page.Add(Sheet.Heading("B.5."));
        AddAccount(b5, 52);

        SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
        c.Row({C::Note(Sheet.Heading("C.1.")).Span(12)});
        c.Row({Sheet.Boxes(56, &R::SetRodzajDaty, 3).Vertical().Span(8), Sheet.Date(57).Span(4)});
        c.Row({C::Note(Sheet.Heading("C.2.")).Span(12)});
        c.Row({Sheet.Text(58).MaxLen(9).Span(12)});
        c.Row({C::Note(Sheet.Heading("C.3.")).Span(12)});
        c.Row({Sheet.Memo(59).MaxLen(250).Span(12)});
        c.Row({Sheet.Text(60).MaxLen(5).Span(4), Sheet.Frame(61).Span(4), Sheet.Frame(62).Span(4)});
        c.Row({C::Note(Sheet.Heading("C.4.")).Span(12)});
        c.Row({Sheet.Boxes(63, &R::SetStatus, 3).Vertical().Span(12)});
        c.Row({C::Note(Sheet.Heading("C.5.")).Span(12)});
        c.Row({nip3ed::Continued(Single<R>(64, "", Sheet(64, 1)), 1).Span(12)});
        // Takes 65 to 68. The remaining accounts of this group start at 69 on the next page.
        AddAccount(c, 65);
    }

    static void Page3(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(3);
        // The heading is left empty because these rows carry on the accounts begun at the end of
        // Page2. The starts are four apart, the size of one account: 69 to 72, 73 to 76 and 77 to
        // 80, with 81 opening the next section.
        SectionDescription<R>& c5 = page.Add(QString());
        for (int b : {69, 73, 77})
            AddAccount(c5, b);

        SectionDescription<R>& c6 = page.Add(Sheet.Heading("C.6."));
        c6.Row({C::Note(Sheet.Heading("C.6.1.")).Span(12)});
        c6.Row({Sheet.Boxes(81, &R::SetRodzajDokumentacji, 4).InColumns(2).Span(12)});
        c6.Row({Sheet.Boxes(82, &R::SetProwadzenieDokumentacji, 2).Span(12)});
        c6.Row({C::Note(Sheet.Heading("C.6.2.")).Span(12)});
        c6.Row({Sheet.Text(83).MaxLen(13).Span(4), Sheet.Text(84).Span(8)});
        c6.Row({C::Note(Sheet.Heading("C.6.3.")).Span(12)});
        // Fills 85 to 96, so section C.7. begins at 97.
        nip3ed::AddAddress<R>(c6, 85);

        SectionDescription<R>& c7 = page.Add(Sheet.Heading("C.7."));
        c7.Row({C::Note(Sheet.Heading("C.7.1.")).Span(12)});
        c7.Row({Sheet.Text(97).MaxLen(150).Span(12)});
        c7.Row(
            {Sheet.Text(98).MaxLen(150).Span(6), Sheet.Date(99).Span(3), Sheet.Text(100).MaxLen(11).Span(3)});
        c7.Row({C::Note(Sheet.Heading("C.7.2.")).Span(12)});
        c7.Row({Sheet.Text(101).MaxLen(150).Span(12)});
        c7.Row({Sheet.Text(102).MaxLen(150).Span(12)});
    }

    static void Page4(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(4);
        SectionDescription<R>& c8 = page.Add(Sheet.Heading("C.8."));
        c8.Row({Single<R>(103, "", Sheet(103, 1)).Span(12)});
        nip3ed::AddAddress<R>(c8, 104);

        SectionDescription<R>& c9 = page.Add(Sheet.Heading("C.9."));
        // Two groups of one box row and one address: 116 with 117 to 128, and 129 with 130 to 141.
        // Both setters must have the same type, otherwise the braced list has no common element
        // type and the loop does not compile.
        for (const auto& [pole, setter] :
             {std::pair{116, &R::SetPowodAdresu116}, std::pair{129, &R::SetPowodAdresu129}}) {
            c9.Row({Sheet.Boxes(pole, setter, 2).Span(12)});
            nip3ed::AddAddress<R>(c9, pole + 1);
        }

        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        // The counts are given their members explicitly, so the position and the member named
        // beside it have to be changed together.
        d.Row({nip3ed::Count(Sheet, 142, &R::P142).Span(3), nip3ed::Count(Sheet, 143, &R::P143).Span(3),
               nip3ed::Count(Sheet, 144, &R::P144).Span(6)});

        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        e.Row({Sheet.Text(145).Completes(LookupSource::Imiona).Span(4), Sheet.Text(146).Span(8)});
        e.Row({Sheet.Date(147).Span(4), Sheet.Frame(148).Span(8)});

        SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
        // Positions 149 to 156 are frames that get neither a setter nor a member, like 61, 62 and
        // 148 above.
        f.Row({Sheet.Frame(149).Span(12)});
        f.Row({Sheet.Frame(150).Span(6), Sheet.Frame(151).Span(6)});
        f.Row({Sheet.Frame(152).Span(4), Sheet.Frame(153).Span(4), Sheet.Frame(154).Span(4)});
        f.Row({Sheet.Frame(155).Span(6), Sheet.Frame(156).Span(6)});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip3ed::PersonWindow<R>("Nip1_3Frm");
        // The three name lists are committed when the window closes.
        s.OnClose = [] {
            CloseImiona();
            CloseMeskie();
            CloseZenskie();
        };
        // The pages are added in the order of these calls, which has to match the numbers the
        // functions pass to AddNumberedPage.
        Page1(s);
        Page2(s);
        Page3(s);
        Page4(s);
        return s;
    }
};

} // namespace nip1_3screen

// NIP-1 of edition 3 (a person running a business alone): the four pages of the paper form and
// the verification text; the window's placement is remembered.
template <class R, const NipSheet& S> using Nip1_3Screen = DescribedScreen<R, &nip1_3screen::Parts<R, S>::Of>;

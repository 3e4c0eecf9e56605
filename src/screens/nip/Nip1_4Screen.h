/*
 * Describes a window of four pages in which nearly every input cell is tied to a position and to
 * an explicit member of R. Of() takes the frame, sets the dictionaries and the closing handler,
 * and adds the pages in order; page 1 and the start of page 2 come from the shared PersonPage1 and
 * PersonPage2, steered by Nip1Texts. Number cells also carry a status member and most a check
 * written here as a lambda, which calls the record with the entered text. Account, AccountBlock
 * and Address repeat the larger groups.
 */
#pragma once

#include "NipScreen4.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nip1_4screen {

using namespace nip_screen;

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    // What this form sets in the shared person pages; members left out keep their defaults. Both
    // PersonPage1 and PersonPage2 receive this object, so a change can reach either page.
    // Designated initializers must stay in the order in which PersonTexts declares its members.
    static inline const PersonTexts Nip1Texts = {
        .P19Length = 15,
        .P50Length = 30,
        .P53Lookup = LookupSource::None,
        .KrataP37 = "Krata39",
        .KrataP38 = "Krata41",
    };
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // An account number without an input mask, hence the nullptr. The lambda captures the position
    // by value because the cell keeps it after this function has returned, and passes it to
    // CheckAccount so that the record knows which account the text belongs to.
    static CellDescription<R> Account(int pole, const QString& caption, QString R::*member,
                                      FieldStatus R::*status) {
        return Number<R>(pole, caption, member, nullptr, status,
                         [pole](R& r, const QString& text) { r.CheckAccount(pole, text); })
            .MaxLen(120);
    }

    // A bank account of four positions from `first`: the bank's country (a foreign one turns
    // the number's check off), the bank, the holder and the number.
    static void AccountBlock(SectionDescription<R>& section, int first,
                             const std::array<QString R::*, 4>& members, FieldStatus R::*status) {
        // members[i] belongs to position first + i, so the list must follow the order of the form:
        // for first = 63 it is P63, P64, P65 and P66, with the status belonging to the last. A
        // list of fewer than four would still compile and leave null member pointers at its end.
        section.Row({Text<R>(Sheet, first, members[0], 80).Span(4),
                     Text<R>(Sheet, first + 1, members[1], 120).Span(8)});
        section.Row({Text<R>(Sheet, first + 2, members[2], 120).Span(12)});
        section.Row({Account(first + 3, Sheet(first + 3), members[3], status).Span(12)});
    }

    static void Page2(ScreenDescription<R>& s) {
        // PersonPage2 adds the page with the personal part and returns it, so that the sections
        // from C. on can be added below. The lambda is the check for the account at position 56,
        // which lies in that shared part.
        ScreenPageDescription<R>& page =
            PersonPage2<R>(s, Nip1Texts, Sheet, [](R& r, const QString& text) { r.CheckAccount(56, text); });
        SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
        c.Row(
            {Sheet.Date(58, &R::P58).Span(4),
             Number<R>(59, Sheet(59), &R::P59, "999999999;1;_", &R::P59Status, [](R& r, const QString& text) {
                 r.CheckRegon(text);
             }).Span(8)});
        c.Row({Sheet.Memo(60, &R::P60).MaxLen(250).Span(9), Text<R>(Sheet, 61, &R::P61, 5).Span(3)});
        c.Row({Sheet.Boxes(62, &R::SetStatus).Vertical().Span(12)});

        SectionDescription<R>& c2 = page.Add(Sheet.Heading("C.2."));
        c2.Row({C::Note(Sheet.Heading("C.2.1.")).Span(12)});
        AccountBlock(c2, 63, {&R::P63, &R::P64, &R::P65, &R::P66}, &R::P66Status);
        // A further account with a number alone: no country, bank or holder goes with it, so it
        // bypasses AccountBlock and takes the single position 67.
        c2.Row({Account(67, Sheet(67), &R::P67, &R::P67Status).Span(12)});
    }

    static void Page3(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(3);
        SectionDescription<R>& c22 = page.Add(Sheet.Heading("C.2.2."));
        AccountBlock(c22, 68, {&R::P68, &R::P69, &R::P70, &R::P71}, &R::P71Status);
        // The box follows the four positions 68 to 71 of its account. It is added here and not in
        // AccountBlock because the account at 63 has no such box; there the next position, 67, is
        // another number.
        c22.Row({Single<R>(72, Sheet(72), &R::P72).FrameNamed(QStringLiteral("Krata50")).Span(3)});
        AccountBlock(c22, 73, {&R::P73, &R::P74, &R::P75, &R::P76}, &R::P76Status);
        c22.Row({Single<R>(77, Sheet(77), &R::P77).FrameNamed(QStringLiteral("Krata55")).Span(3)});

        SectionDescription<R>& c3 = page.Add(Sheet.Heading("C.3."));
        c3.Row({C::Note(Sheet.Heading("C.3.1.")).Span(12)});
        c3.Row({Sheet.Boxes(78, &R::SetRodzajDokumentacji).Vertical().Span(12)});
        c3.Row({Sheet.Boxes(79, &R::SetProwadzenieDokumentacji).Vertical().Span(12)});
        c3.Row({C::Note(Sheet.Heading("C.3.2.")).Span(12)});
        // The button stands between the NIP and the name, and is given position 80, that of the
        // NIP. The spans 3 + 1 + 8 fill the row.
        c3.Row({Nip<R>(80, Sheet(80), &R::P80, &R::P80Status).Span(3),
                OfficeButton<R>("NazwBtn", "Wprowadź NIP i nazwę biura podatkowego", 80).Span(1),
                Text<R>(Sheet, 81, &R::P81).Span(8)});
        // This button is given 82, the first position of the address right below it, so the two
        // numbers have to move together.
        c3.Row({C::Note(Sheet.Heading("C.3.3.")).Span(11),
                OfficeAddressButton<R>(
                    "SpeedButton1",
                    "Wprowadź adres biura podatkowego\njako miejsce przechowywania dokumentacji", 82)
                    .Span(1)});
        // Ten members for the ten positions 82 to 91, in the order of the form; C.4. goes on at
        // 92. The addresses at 100 and 111 follow the same rule and end at 109 and 120.
        Address<R>(c3, 82,
                   {&R::P82, &R::P83, &R::P84, &R::P85, &R::P86, &R::P87, &R::P88, &R::P89, &R::P90, &R::P91},
                   Sheet);

        // The heading's first line heads the section, its second stands under it.
        const QString c4Heading = Sheet.Heading("C.4.");
        SectionDescription<R>& c4 = page.Add(c4Heading.section(QLatin1Char('\n'), 0, 0));
        // Takes everything after the first line break, so a third line would also land here. A
        // heading of one line would leave this note empty and go whole to the section's title.
        c4.Row({C::Note(c4Heading.section(QLatin1Char('\n'), 1)).Span(12)});
        c4.Row({Text<R>(Sheet, 92, &R::P92, 150).Span(12)});
        c4.Row({Text<R>(Sheet, 93, &R::P93, 150).Span(12)});
        c4.Row({Sheet.Date(94, &R::P94).Span(4), Text<R>(Sheet, 95, &R::P95, 11).Span(8)});
        c4.Row({Text<R>(Sheet, 96, &R::P96, 150).Span(12)});
        c4.Row({Text<R>(Sheet, 97, &R::P97, 150).Span(12)});

        SectionDescription<R>& c5 = page.Add(Sheet.Heading("C.5."));
        c5.Row({C::Note(Sheet.Heading("C.5.1.")).Span(12)});
        c5.Row({Single<R>(98, "", &R::P98, Sheet(98, 1)).FrameNamed(QStringLiteral("Krata57")).Span(8),
                Sheet.Date(99, &R::P99).Span(4)});
        Address<R>(c5, 100,
                   {&R::P100, &R::P101, &R::P102, &R::P103, &R::P104, &R::P105, &R::P106, &R::P107, &R::P108,
                    &R::P109},
                   Sheet);
    }

    static void Page4(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(4);
        SectionDescription<R>& c52 = page.Add(Sheet.Heading("C.5.2."));
        // The boxes at 110 stand directly before the address they share a section with, which
        // begins at 111.
        c52.Row({Sheet.Boxes(110, &R::SetPowodAdresu).Span(12)});
        Address<R>(c52, 111,
                   {&R::P111, &R::P112, &R::P113, &R::P114, &R::P115, &R::P116, &R::P117, &R::P118, &R::P119,
                    &R::P120},
                   Sheet);
        c52.Row({Text<R>(Sheet, 121, &R::P121, 80).Span(12)});

        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        d.Row({C::Note(Sheet.Heading("D.1.")).Span(12)});
        d.Row({C::CountLabel(122, Sheet(122), &R::P122).Span(4),
               C::CountLabel(123, Sheet(123), &R::P123).Span(8)});
        d.Row({C::Note(Sheet.Heading("D.2.")).Span(12)});
        d.Row({Independent<R>(Sheet, 124).Vertical().FrameNamed(QStringLiteral("Krata70")).Span(12)});

        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        // The button is given 125, the first position of the representative's data, and sits
        // between the first name and the surname; 5 + 1 + 6 fill the row.
        e.Row({Text<R>(Sheet, 125, &R::P125, 80, LookupSource::Imiona).Span(5),
               RepresentativeButton<R>("SpeedButton2", 125).Span(1),
               Text<R>(Sheet, 126, &R::P126, 80).Span(6)});
        e.Row({Nip<R>(127, Sheet(127), &R::P127, &R::P127Status).Span(4),
               Text<R>(Sheet, 128, &R::P128, 80).Span(8)});
        e.Row({Sheet.Date(129, &R::P129).Span(4), C::Frame(130, Sheet(130)).Span(8)});

        SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
        // Positions 131 to 136 are built by Office from a caption and a frame name, with no member
        // of R passed here.
        f.Row({Office<R>(131, Sheet(131), "Krata121").Span(12)});
        f.Row({Office<R>(132, Sheet(132), "Krata124").Span(3), Office<R>(133, Sheet(133), "Krata125").Span(3),
               Office<R>(134, Sheet(134), "Krata126").Span(3),
               Office<R>(135, Sheet(135), "Krata127").Span(3)});
        f.Row({Office<R>(136, Sheet(136), "Krata128").Span(12)});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = Frame<R>("Nip1_4Frm", "&Weryfikacja", "BledyGrid");
        s.Opens = {Dictionary::Imiona, Dictionary::Meskie, Dictionary::Zenskie};
        // The first-name lists are closed with the window, saved or not.
        s.OnClose = [] {
            CloseImiona();
            CloseMeskie();
            CloseZenskie();
        };
        // PersonPage1 comes first and Page2 calls PersonPage2, so the shared pages and the form's
        // own ones are added in the order of the form.
        PersonPage1<R>(s, Nip1Texts, Sheet);
        Page2(s);
        Page3(s);
        Page4(s);
        return s;
    }
};

} // namespace nip1_4screen

// NIP-1 of edition 4: four pages like the paper form and the findings grid; the NIP, PESEL, REGON
// and account numbers show their status at once; three "»" buttons copy the office's data.
template <class R, const NipSheet& S> using Nip1_4Screen = DescribedScreen<R, &nip1_4screen::Parts<R, S>::Of>;

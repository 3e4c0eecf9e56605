/*
 * Builds the NIP-3 window of edition 4 on top of the person pages kept in nip_screen. Of makes the
 * frame, PersonPage1 fills the first page with positions 1 to 36, and Page2 lets PersonPage2 lay
 * out 37 to 57 before adding parts C to F itself. Unlike the edition 3 window, most cells here are
 * bound to a record member, and NIP and account numbers go through the record's check routines.
 */
#pragma once

#include "NipScreen4.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nip3_4screen {

using namespace nip_screen;

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    // Both shared pages read these values: page 1 the length of position 19, page 2 the rest.
    static inline const PersonTexts Nip3Texts = {
        .P19Length = 30,
        .P50Length = 80,
        .P53Lookup = LookupSource::Kraje,
        .KrataP37 = "Krata8",
        .KrataP38 = "Krata9",
    };
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    static void Page2(ScreenDescription<R>& s) {
        // PersonPage2 returns the page it has filled, so parts C to F land below B.7 on the same
        // page; the function passed in stores position 56.
        ScreenPageDescription<R>& page =
            PersonPage2<R>(s, Nip3Texts, Sheet, [](R& r, const QString& text) { r.CheckAccount(text); });
        SectionDescription<R>& c = page.Add(Sheet.Heading("C."));
        c.Row({Sheet.Date(58, &R::P58).Span(6)});
        // The box has neither frame caption nor label of its own; its text stands in the note
        // beside it, which leaves room for long wording.
        c.Row({Single<R>(59, "", &R::P59).FrameNamed(QStringLiteral("Krata15")).Span(2),
               C::Note(Sheet(59, 1)).Span(10)});
        c.Row({Single<R>(60, "", &R::P60).FrameNamed(QStringLiteral("Krata16")).Span(2),
               C::Note(Sheet(60, 1)).Span(10)});

        SectionDescription<R>& d = page.Add(Sheet.Heading("D."));
        // The button fills four positions from 61: first name, surname, NIP through CheckNip(63)
        // and address into 64. These cells must therefore stay consecutive.
        d.Row({Text<R>(Sheet, 61, &R::P61, 80, LookupSource::Imiona).Span(5),
               RepresentativeButton<R>("SpeedButton1", 61).Span(1), Text<R>(Sheet, 62, &R::P62, 80).Span(6)});
        d.Row(
            {Nip<R>(63, Sheet(63), &R::P63, &R::P63Status).Span(4), Text<R>(Sheet, 64, &R::P64, 80).Span(8)});
        d.Row({Sheet.Date(65, &R::P65).Span(4), C::Note(QStringLiteral("66. ") + Sheet(66)).Span(8)});

        SectionDescription<R>& e = page.Add(Sheet.Heading("E."));
        // The button sends the office's NIP through CheckNip(67) and writes its name into 68.
        e.Row({Nip<R>(67, Sheet(67), &R::P67, &R::P67Status).Span(4),
               OfficeButton<R>("NazwBtn", "Wprowadź NIP i nazwę biura podatkowego", 67).Span(1),
               Text<R>(Sheet, 68, &R::P68, 80).Span(7)});

        SectionDescription<R>& f = page.Add(Sheet.Heading("F."));
        f.Row({Office<R>(69, Sheet(69), "Krata95").Span(12)});
        f.Row({Office<R>(70, Sheet(70), "Krata98").Span(3), Office<R>(71, Sheet(71), "Krata99").Span(3),
               Office<R>(72, Sheet(72), "Krata100").Span(3), Office<R>(73, Sheet(73), "Krata101").Span(3)});
        f.Row({Office<R>(74, Sheet(74), "Krata102").Span(12)});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = Frame<R>("Nip3_4Frm", "&Weryfikacja", "DBGrid1");
        s.CancelName = QStringLiteral("BitBtn2");
        s.Opens = {Dictionary::Imiona, Dictionary::Meskie, Dictionary::Zenskie};
        PersonPage1<R>(s, Nip3Texts, Sheet);
        Page2(s);
        return s;
    }
};

} // namespace nip3_4screen

// NIP-3 of edition 4: two pages like the paper form and the findings grid; two "»" buttons copy
// the representative's and the office's data.
template <class R, const NipSheet& S> using Nip3_4Screen = DescribedScreen<R, &nip3_4screen::Parts<R, S>::Of>;

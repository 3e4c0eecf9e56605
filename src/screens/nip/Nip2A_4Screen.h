#pragma once

#include "NipSheetScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

#include <array>

namespace nip2a_4screen {

using screens::Utf8;

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // The unit of section B.k starts at position 15k - 10 (5, 20, 35, 50); what differs between
    // the four: the setter of the reason and the statuses of the NIP and the REGON.
    struct Unit {
        void (R::*Powod)(int, bool);
        FieldStatus R::*NipStatus;
        FieldStatus R::*RegonStatus;
    };
    static inline const std::array<Unit, 4> Units = {{
        {&R::SetPowodZgloszenia5, &R::P8Status, &R::P9Status},
        {&R::SetPowodZgloszenia20, &R::P23Status, &R::P24Status},
        {&R::SetPowodZgloszenia35, &R::P38Status, &R::P39Status},
        {&R::SetPowodZgloszenia50, &R::P53Status, &R::P54Status},
    }};

    // Unit k's section: the reason, its identification data and its seat address.
    static void AddUnit(ScreenPageDescription<R>& page, int k) {
        const Unit& u = Units[static_cast<std::size_t>(k - 1)];
        const int b = 15 * k - 10;
        SectionDescription<R>& s = page.Add(nip_screen::BlockHeading(Sheet, k, "."));
        s.Row({Sheet.Boxes(b, u.Powod).Span(12)});
        SectionDescription<R>& dane = page.Add(nip_screen::BlockHeading(Sheet, k, ".1."));
        dane.Row({Sheet.Text(b + 1).MaxLen(150).Span(12)});
        dane.Row({Sheet.Text(b + 2).MaxLen(150).Span(12)});
        dane.Row({nip_screen::Number<R>(b + 3, Sheet(b + 3), 10, &R::CheckNip, u.NipStatus)
                      .Masked(QStringLiteral("##########;1;_"))
                      .Span(4),
                  nip_screen::Number<R>(b + 4, Sheet(b + 4), 15, &R::CheckRegon, u.RegonStatus).Span(8)});
        SectionDescription<R>& adres = page.Add(nip_screen::BlockHeading(Sheet, k, ".2."));
        nip_screen::AddAddress(adres, b + 5, Sheet);
    }

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1);
        nip_screen::AddSheetTop(page, Sheet, "only");
        SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
        a.Row({Sheet.Text(1, &R::P1)
                   .Named(QStringLiteral("FNip"))
                   .Masked(nip_screen::NipMask)
                   .CheckedBy([](R& r, const QString& text) { r.CheckNip(1, text); })
                   .ShowsStatus(&R::P1Status)
                   .Span(6),
               Sheet.Text(4, &R::P4)
                   .Masked(QStringLiteral("#########;1;_"))
                   .CheckedBy([](R& r, const QString& text) { r.CheckRegon(4, text); })
                   .ShowsStatus(&R::P4Status)
                   .Span(6)});
        a.Row({C::Text(2, Sheet(2), &R::P2).Named(QStringLiteral("FNazwa")).MaxLen(150).Span(12)});
        a.Row({C::Text(3, Sheet(3), &R::P3).MaxLen(150).Span(12)});
        SectionDescription<R>& b = page.Add(Sheet.Heading("B."), SectionStyle::Bare);
        b.Row({C::Note(Sheet.Fixed("B.names")).Span(12)});
        AddUnit(page, 1);
        AddUnit(page, 2);
    }

    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        AddUnit(page, 3);
        AddUnit(page, 4);
        nip_screen::AddClosing(page, Sheet, 65, &R::P65);
        nip_screen::AddNipFootnote(page, Sheet);
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip_screen::SheetWindow<R>("Nip2A_4Frm", "&Weryfikacja", "BledyGrid");
        Page1(s);
        Page2(s);
        return s;
    }
};

} // namespace nip2a_4screen

// NIP-2/A of edition 4: a company's separate internal units on two pages like the paper form;
// each unit's reason is one box at most; the parent unit's NIP and names and the date of filling
// are the NIP-2's own.
template <class R, const NipSheet& S>
using Nip2A_4Screen = DescribedScreen<R, &nip2a_4screen::Parts<R, S>::Of>;

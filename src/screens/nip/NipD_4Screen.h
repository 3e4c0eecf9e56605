#pragma once

#include "NipSheetScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nipd_4screen {

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // What differs between partners 1 to 3: the setters of their boxes and the status of their NIP.
    struct Partner {
        void (R::*Powod)(int, bool);
        void (R::*Forma)(int, bool);
        void (R::*Rodzaj)(int, bool);
        FieldStatus R::*NipStatus;
    };
    static inline const std::array<Partner, 3> Partners = {{
        {&R::SetPowodZgloszenia5, &R::SetFormaUczestnictwa7, &R::SetRodzajPodmiotu8, &R::P10Status},
        {&R::SetPowodZgloszenia22, &R::SetFormaUczestnictwa24, &R::SetRodzajPodmiotu25, &R::P27Status},
        {&R::SetPowodZgloszenia39, &R::SetFormaUczestnictwa41, &R::SetRodzajPodmiotu42, &R::P44Status},
    }};

    // The first position of partner k (1 to 3).
    static int First(int k) { return 17 * k - 12; }

    // Partner k's section B.k (the reason, its date, the form of participation, the kind) and
    // section B.k.1 (the name, NIP and REGON or PESEL).
    static void AddPartnerData(ScreenPageDescription<R>& page, int k) {
        const Partner& w = Partners[static_cast<std::size_t>(k - 1)];
        const int p = First(k);
        SectionDescription<R>& b = page.Add(nip_screen::BlockHeading(Sheet, k, "."));
        b.Row({Sheet.Boxes(p, w.Powod).Vertical().Span(6), Sheet.Date(p + 1).Span(6)});
        b.Row({Sheet.Boxes(p + 2, w.Forma).InColumns(3).Span(12)});
        b.Row({Sheet.Boxes(p + 3, w.Rodzaj).Span(12)});
        SectionDescription<R>& dane = page.Add(nip_screen::BlockHeading(Sheet, k, ".1."));
        dane.Row({Sheet.Text(p + 4).MaxLen(150).Span(12)});
        dane.Row({nip_screen::Number<R>(p + 5, Sheet(p + 5), 10, &R::CheckNip, w.NipStatus)
                      .Masked(QStringLiteral("##########;1;_"))
                      .Span(5),
                  Sheet.Text(p + 6).MaxLen(80).Span(7)});
        dane.Row({C::Note(Sheet.Fixed("footnotes").section(QLatin1Char('\n'), 0, 0)).Span(6),
                  C::Note(Sheet.Fixed("footnotes").section(QLatin1Char('\n'), 1)).Span(6)});
    }

    // Partner k's section B.k.2, the address of its seat or residence.
    static void AddPartnerAddress(ScreenPageDescription<R>& page, int k) {
        SectionDescription<R>& adres = page.Add(nip_screen::BlockHeading(Sheet, k, ".2."));
        nip_screen::AddAddress(adres, First(k) + 7, Sheet);
    }

    static void Page1(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1);
        nip_screen::AddSheetTop(page, Sheet, "filer");
        SectionDescription<R>& a = page.Add(Sheet.Heading("A."));
        a.Row({C::Note(Sheet.Fixed("names")).Span(12)});
        a.Row({Sheet.Text(1, &R::P1)
                   .Named(QStringLiteral("FNip"))
                   .Masked(nip_screen::NipMask)
                   .CheckedBy([](R& r, const QString& text) { r.CheckNip(1, text); })
                   .ShowsStatus(&R::P1Status)
                   .Span(12)});
        a.Row({C::Text(2, Sheet(2), &R::P2).Named(QStringLiteral("FNazwa")).MaxLen(150).Span(12)});
        a.Row({C::Text(3, Sheet(3), &R::P3).Named(QStringLiteral("FNazwaSkr")).MaxLen(150).Span(8),
               Sheet.Text(4, &R::P4)
                   .Named(QStringLiteral("FRegon"))
                   .Masked(QStringLiteral("#########;1;_"))
                   .Span(4)});
        SectionDescription<R>& b = page.Add(Sheet.Heading("B."));
        b.Row({C::Note(Sheet.Fixed("B.note")).Span(12)});
        AddPartnerData(page, 1);
        AddPartnerAddress(page, 1);
        AddPartnerData(page, 2);
        SectionDescription<R>& foot = page.Add(QString(), SectionStyle::Bare);
        foot.Row({C::Note(Sheet.Fixed("nip.note")).Span(12)});
    }

    static void Page2(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        AddPartnerAddress(page, 2);
        AddPartnerData(page, 3);
        AddPartnerAddress(page, 3);
        nip_screen::AddClosing(page, Sheet, 56, &R::P56);
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip_screen::SheetWindow<R>("NipD_4Frm", "&Weryfikacja", "BledyGrid");
        Page1(s);
        Page2(s);
        return s;
    }
};

} // namespace nipd_4screen

// NIP-D of edition 4: a partnership or tax capital group and up to three of its partners or
// member companies, filed with a NIP-2; a partner's reasons and kinds exclude each other, its
// forms of participation do not.
template <class R, const NipSheet& S> using NipD_4Screen = DescribedScreen<R, &nipd_4screen::Parts<R, S>::Of>;

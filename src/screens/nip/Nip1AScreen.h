/*
 * Describes a window with the person's data on the first tab, four tabs of the same layout for the
 * registrations and a closing tab for the declarant. Of() creates the window, then calls PageA,
 * PageB for k = 1 to 4 and AddDeclarant in the order of the tabs. Captions and headings come from
 * the Sheet built out of S, and cells find their data by position number, so the arithmetic in
 * PageB must agree with the numbering of the sheet.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

#include <string>

namespace nip1ascreen {

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // Entry k - 1 belongs to registration k, and the numbers in the setters' names are the starts
    // that PageB computes: 6, 13, 20 and 27.
    static constexpr std::array<void (R::*)(int, bool), 4> Powod = {
        &R::SetPowodZgloszenia6, &R::SetPowodZgloszenia13, &R::SetPowodZgloszenia20,
        &R::SetPowodZgloszenia27};

    static void PageA(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("A."), QStringLiteral("TabMain"));
        SectionDescription<R>& a = page.Add(Sheet.Heading("A."), SectionStyle::Group);
        a.Row(
            {Sheet.Text(1).Named(QStringLiteral("FNIP")).Masked(QStringLiteral("999-999-99-99;1;_")).Span(4),
             Sheet.Text(5).MaxLen(11).Named(QStringLiteral("FPesel")).Span(4)});
        a.Row({Sheet.Text(2).Named(QStringLiteral("FNazwisko")).Span(5),
               Sheet.Text(3).Named(QStringLiteral("FImie")).Completes(LookupSource::Imiona, true).Span(4),
               Sheet.Date(4).Named(QStringLiteral("FDataUr")).Span(3)});
    }

    // Registration k (1 to 4) at positions b = 7k - 1 to b + 6, on a tab of its own.
    static void PageB(ScreenDescription<R>& s, int k) {
        // For k = 1 the block is 6 to 12, for k = 4 it is 27 to 33, which is why the declarant
        // starts at 34 in Of().
        const int b = 7 * k - 1;
        const std::string mark = "B." + std::to_string(k) + ".";
        // Appends the subsection to the mark to find its heading: for k = 2, part("3.") looks up
        // "B.2.3.".
        const auto part = [&](const char* sub) {
            return C::Note(Sheet.Heading((mark + sub).c_str())).Span(12);
        };
        ScreenPageDescription<R>& page =
            s.AddPage(QString::fromStdString(mark), QStringLiteral("TabSheet%1").arg(k + 2));
        SectionDescription<R>& sec = page.Add(Sheet.Heading(mark.c_str()), SectionStyle::Group);
        sec.Row({part("1.")});
        sec.Row({Sheet.Boxes(b, Powod[static_cast<std::size_t>(k - 1)], 3).Span(12)});
        sec.Row({part("2.")});
        sec.Row({Sheet.Text(b + 1).Span(12)});
        sec.Row({Sheet.Text(b + 2).Span(12)});
        sec.Row({Sheet.Date(b + 3).Span(4), Sheet.Text(b + 4).MaxLen(11).Span(8)});
        sec.Row({part("3.")});
        sec.Row({Sheet.Text(b + 5).Span(12)});
        sec.Row({Sheet.Text(b + 6).Span(12)});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("Nip1AFrm", true, true);
        PageA(s);
        for (int k = 1; k <= 4; ++k)
            PageB(s, k);
        ScreenPageDescription<R>& c = s.AddPage(QStringLiteral("D, E"), QStringLiteral("TabSheet11"));
        nip3ed::AddDeclarant<R>(c, Sheet, 34, true);
        return s;
    }
};

} // namespace nip1ascreen

// NIP-1/A of an edition-3 NIP-1: the person's data of the main declaration and up to four
// registrations in a register, a tab each.
template <class R, const NipSheet& S> using Nip1AScreen = DescribedScreen<R, &nip1ascreen::Parts<R, S>::Of>;

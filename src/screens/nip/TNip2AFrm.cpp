/*
 * Describes the six tabs of the TNip2A screen: a head, four units of one layout and the
 * declarant's part. Captions and headings come by position from the shared Sheet. The units are
 * placed by arithmetic, and the tables of setters and tab names follow their order.
 */
#include "Nip3EdScreen.h"
#include "NipScreens.h"
#include "sheets/nip/FNip2ACaptions.h"

#include <string>

namespace {

using R = TNip2A;
using C = ScreenCells<R>;

const SheetCells<R> Sheet{Nip2AScreenCaptions, Nip2AHeadings, Nip2ATexts};

// Indexed by k - 1. Each setter serves its unit's first position, which 17k - 12 gives as 5, 22,
// 39 and 56.
constexpr std::array<void (R::*)(int, bool), 4> Powod = {&R::SetPowodZgloszenia5, &R::SetPowodZgloszenia22,
                                                         &R::SetPowodZgloszenia39, &R::SetPowodZgloszenia56};
constexpr std::array<const char*, 4> Tabs = {"TabSheet3", "TabSheet4", "TabSheet5", "TabSheet1"};

// Unit k (1 to 4) at positions b = 17k - 12 to b + 16, on a tab of its own.
void AddUnit(ScreenDescription<R>& s, int k) {
    // A unit takes 17 positions, the last twelve being its address from b + 5. Unit 4 covers 56 to
    // 72, so the declarant's part starts at 73.
    const int b = 17 * k - 12;
    SectionDescription<R>& sec =
        s.AddPage(QStringLiteral("B.%1.").arg(k), QString::fromLatin1(Tabs[static_cast<std::size_t>(k - 1)]))
            .Add(Sheet.Heading(("B." + std::to_string(k) + ".").c_str()), SectionStyle::Group);
    sec.Row({Sheet.Boxes(b, Powod[static_cast<std::size_t>(k - 1)], 3).Span(12)});
    sec.Row({Sheet.Text(b + 1).Span(12)});
    sec.Row({Sheet.Text(b + 2).Span(12)});
    sec.Row({Sheet.Text(b + 3).Masked(QStringLiteral("999-99-99-999;1;_")).Span(4),
             Sheet.Text(b + 4).Masked(QStringLiteral("999999999-99999;1;_")).Span(8)});
    sec.Row({C::Note(QStringLiteral("Adres siedziby")).Span(12)});
    nip3ed::AddAddress<R>(sec, b + 5, {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true});
}

} // namespace

template <> ScreenDescription<TNip2A> TNip2AFrm::Description() {
    ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("Nip2AFrm", false, false);

    SectionDescription<R>& a = s.AddPage(QStringLiteral("A."), QStringLiteral("TabMain"))
                                   .Add(Sheet.Heading("A."), SectionStyle::Group);
    a.Row({Sheet.Text(1).Named(QStringLiteral("FNIP")).Masked(QStringLiteral("999-99-99-999;1;_")).Span(4),
           Sheet.Text(4).MaxLen(9).Span(4)});
    a.Row({Sheet.Text(2).Span(12)});
    a.Row({Sheet.Text(3).Span(12)});
    for (int k = 1; k <= 4; ++k)
        AddUnit(s, k);
    nip3ed::AddDeclarant<R>(s.AddPage(QStringLiteral("C."), QStringLiteral("TabSheet6")), Sheet, 73, true);
    return s;
}

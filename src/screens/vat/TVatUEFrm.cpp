/*
 * Assembles the description of the VAT-UE entry screen: Description() sets the window's
 * properties, then three helpers append one tab apiece, so the order of their calls is the order
 * of the tabs. Sheet supplies the captions by position number or section key, and the helpers tie
 * each position to a member of the record. The taxpayer's block and the rows of amounts come from
 * vat_ue_screen, which the screen of the continuation sheets shares, so a change there reaches
 * both.
 */
#include "VatScreens.h"
#include "VatSheetHead.h"
#include "VatUEScreen.h"
#include "sheets/vat/FVatUECaptions.h"

namespace {

using R = TVatUE;
using C = ScreenCells<R>;
const SheetCells<R> Sheet{VatUEScreenCaptions, VatUEHeadings, VatUETexts};

void Identyfikacja(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page =
        s.AddPage(QStringLiteral("Dane identyfikacyjne"), QStringLiteral("TabMain"));
    SectionDescription<R>& a = page.Add(Sheet.Heading("A."), SectionStyle::Group);
    a.Row({Sheet.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b = page.Add(Sheet.Heading("B."), SectionStyle::Group);
    vat_ue_screen::Podatnik(b, Sheet);
    b.Row({C::Note(Sheet.Fixed("address")).Span(12)});
    // The members follow the order of positions 9 to 18, so element k belongs to position 9 + k:
    // index 4 holds P13.
    constexpr QString R::*address[] = {&R::P9,  &R::P10, &R::P11, &R::P12, &R::P13,
                                       &R::P14, &R::P15, &R::P16, &R::P17, &R::P18};
    vat_sheet::Address<R>(b, Sheet, 9, address, 10);
    vat_ue_screen::Przypisy(b, Sheet);
}

void Dostawy(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C."), QStringLiteral("TabC"));
    SectionDescription<R>& c = page.Add(Sheet.Heading("C."), SectionStyle::Group);
    c.Row(vat_ue_screen::Heading(Sheet, 5, "C.amount"));
    vat_ue_screen::Rows(c, 0, R::WierszyC - 1, 1);
}

void Nabycia(ScreenDescription<R>& s) {
    ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D. - F."), QStringLiteral("TabD"));
    SectionDescription<R>& d = page.Add(Sheet.Heading("D."), SectionStyle::Group);
    d.Row(vat_ue_screen::Heading(Sheet, 9, "D.amount"));
    // Parts C and D share one run of record rows, with both ends inclusive, while the numbers
    // shown start at 1 again: with 12 rows in C and 9 in D, indices 12 to 20 appear as rows 1 to
    // 9.
    vat_ue_screen::Rows(d, R::WierszyC, R::Wierszy - 1, 1);
    SectionDescription<R>& e = page.Add(Sheet.Heading("E."), SectionStyle::Group);
    // Both counts have only a getter, so they are read from the record and cannot be typed here.
    e.Row({C::Note(Sheet.Fixed("E.count")).Span(3),
           C::Display(QStringLiteral("lZalA"), QString(), [](R& r) { return QString::number(r.P19); })
               .Unframed()
               .Span(2),
           C::Note(Sheet(20)).Span(2),
           C::Display(QStringLiteral("lZalB"), QString(), [](R& r) { return QString::number(r.P20); })
               .Unframed()
               .Span(2)});
    SectionDescription<R>& f = page.Add(Sheet.Heading("F."), SectionStyle::Group);
    f.Row({Sheet.Text(21, &R::P21).Completes(LookupSource::Imiona).Span(3), Sheet.Text(22, &R::P22).Span(3),
           Sheet.Text(23, &R::P23).Span(3), Sheet.Date(24, &R::P24).Span(3)});
}

} // namespace

template <> ScreenDescription<TVatUE> TVatUEFrm::Description() {
    ScreenDescription<R> s;
    s.FormName = QStringLiteral("VatUEFrm");
    s.Store = StoreMode::BeforeVerify;
    s.Window = WindowStyle::Labelled;
    s.WeryfCaption = QStringLiteral("Weryfikacja");
    s.Width = 780;
    s.Height = 469;
    Identyfikacja(s);
    Dostawy(s);
    Nabycia(s);
    return s;
}

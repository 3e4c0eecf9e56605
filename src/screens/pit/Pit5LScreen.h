#pragma once

// The PIT-5L entry screens of editions 3 and 2 (records TPit5L_3 and TPit5L_2, whose
// members are the same): three pages laid out like the paper form and the findings. Page 1
// holds the header and parts C and D, page 2 the base, the tax and the advance (parts E to
// G), page 3 the four businesses of part H, the attachments and the frames of the
// signature and the office. Each edition's screen is described from its record and its
// sheet alone (Pit5LScreen); a cell named by its position alone takes its caption from the
// sheet.
//
// The rows of part H show, under each business, the figures taken over from the previous
// declaration and the current month's, as the PIT-5 screens do (Pit5ScreenParts.h); here
// every taken-over label and every income and loss label shows only an amount above 0.

#include "Pit5ScreenParts.h"
#include "PitAddress.h"
#include "PitWindow.h"
#include "screens/EntryScreen.h"
#include "sheets/pit/Pit5LSheet.h"

#include <array>

namespace pit5lscreen {

using pit5screen::Pit5Style;

using screens::Utf8;

// The ">" beside the income of part C: income and costs of the businesses of part H into
// 19 and 20, each stored as if typed, so the record recomputes after each. The sums go in
// exactly as the record computes them, so the warning that 19 or 20 differs clears.
template <class R> CellDescription<R> PrzeliczBtn() {
    return ScreenCells<R>::Button(QStringLiteral("PrzeliczBtn"),
                                  QStringLiteral("Wylicz przychód i koszty\r\nz części H. deklaracji"),
                                  [](R& r) {
                                      r.SetValue(19, r.SumPrzychod());
                                      r.SetValue(20, r.SumKoszt());
                                  });
}

// The members of the four businesses of part H: NIP, REGON, full name, place.
template <class R> std::array<std::array<QString R::*, 4>, 4> BusinessTexts() {
    return {{{&R::P43, &R::P44, &R::P45, &R::P46},
             {&R::P52, &R::P53, &R::P54, &R::P55},
             {&R::P61, &R::P62, &R::P63, &R::P64},
             {&R::P70, &R::P71, &R::P72, &R::P73}}};
}

// The labels of the taken-over figures of source k shown only while above 0, as its income
// and loss labels already are.
template <class R> void TakenOverShownAboveZero(SectionDescription<R>& s, int k) {
    const QString names[] = {pit5screen::Name("FPrzych", k, "PopMies"),
                             pit5screen::Name("FKoszt", k, "PopMies")};
    for (RowDescription<R>& row : s.Rows)
        for (CellDescription<R>& cell : row.Cells)
            if (cell.Name == names[0] || cell.Name == names[1]) {
                const auto get = cell.Get;
                cell = cell.VisibleIf([get](R& r) { return std::get<Currency>(get(r)) > Currency(); });
            }
}

template <class R> class Pit5LPages {
public:
    using C = ScreenCells<R>;
    using Cell = CellDescription<R>;

    static ScreenDescription<R> Describe(const QString& formName, const Pit5LSheet& sheet) {
        const Pit5LPages pages{sheet};
        ScreenDescription<R> s = pitscreen::GridWindow<R>(formName);
        s.Opens = {Dictionary::Imiona};
        pages.Page1(s);
        pages.Page2(s);
        pages.Page3(s);
        return s;
    }

private:
    explicit Pit5LPages(const Pit5LSheet& sheet)
        : sheet_{sheet.Form.OnScreen, sheet.Form.Headings, sheet.Form.Texts}, formats_(sheet.Formats) {}

    const SheetCells<R> sheet_;
    const TAmountFormats& formats_;

    // An amount edit and a computed amount, in whole zloty where the sheet prints them so.
    Cell Amt(int pole) const {
        return C::Amount(pole, {},
                         formats_.Whole(pole) ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00"));
    }
    Cell Lbl(int pole) const {
        return C::Computed(pole, formats_.Whole(pole) ? LabelFormat::Whole : LabelFormat::TwoDecimals);
    }

    void Page1(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddNumberedPage(1, QStringLiteral("TabMain"));
        pit5screen::NewerHead(page, sheet_, "fImie");

        SectionDescription<R>& c = page.Add(sheet_.Heading("C."), SectionStyle::Framed, 24);
        pit5screen::IncomeHeads(c, sheet_);
        c.Row({C::Note(sheet_(19)).Span(5), Amt(19).ShowsStatus(&R::Status19).Span(4),
               PrzeliczBtn<R>().Span(1), Amt(20).ShowsStatus(&R::Status20).Span(6),
               Lbl(21).PrintChecked().Span(4), Lbl(22).PrintChecked().Span(4)});

        SectionDescription<R>& d = page.Add(sheet_.Heading("D."));
        d.Row(sheet_.Line(Amt(23).ShowsStatus(&R::Status23)));
        pit5screen::ContributionRows(d, sheet_, pit5screen::Contribution::Social, Pit5Style());
        d.Row(sheet_.Line(Lbl(24).ShowsStatus(&R::Status24)));
    }

    void Page2(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddNumberedPage(2);
        page.Add(sheet_.Heading("E.")).Row(sheet_.Line(Lbl(25)));
        SectionDescription<R>& f = page.Add(sheet_.Heading("F."));
        sheet_.Lines(f, {Amt(26), Lbl(27)});
        page.Add(sheet_.Heading("G.")).Row(sheet_.Line(Lbl(28)));
        SectionDescription<R>& g2 = page.Add(sheet_.Heading("G.2."));
        pit5screen::ContributionRows(g2, sheet_, pit5screen::Contribution::Health, Pit5Style());
        g2.Row(sheet_.Line(Lbl(29).ShowsStatus(&R::Status29)));
        SectionDescription<R>& g3 = page.Add(sheet_.Heading("G.3."));
        sheet_.Lines(g3, {Lbl(30), Amt(31), Lbl(32), Lbl(33)});
        SectionDescription<R>& g4 = page.Add(sheet_.Heading("G.4."));
        g4.Row({C::Memo(34, sheet_(34), &R::P34).Span(6), C::Memo(35, sheet_(35), &R::P35).Span(6)});
        sheet_.Lines(g4, {Amt(36), Amt(37), Amt(38).ShowsStatus(&R::Status38)});
        SectionDescription<R>& g5 = page.Add(sheet_.Heading("G.5."));
        sheet_.Lines(g5, {Lbl(39), Amt(40), Lbl(41), Amt(42)});
    }

    void Page3(ScreenDescription<R>& s) const {
        ScreenPageDescription<R>& page = s.AddNumberedPage(3);
        SectionDescription<R>& h = page.Add(sheet_.Heading("H."));
        const auto texts = BusinessTexts<R>();
        for (int row = 1; row <= 4; ++row) {
            const int b = R::Row(row);
            const auto& m = texts[static_cast<std::size_t>(row - 1)];
            h.Row({C::Note(QString::number(row) + QLatin1Char('.')).Span(1),
                   sheet_.Text(b, m[0]).MaxLen(13).Span(4), sheet_.Text(b + 1, m[1]).MaxLen(14).Span(3),
                   sheet_.Text(b + 2, m[2]).Span(4)});
            h.Row({sheet_.Text(b + 3, m[3]).Span(12)});
            pit5screen::SourceRows(h, row, Pit5Style());
            TakenOverShownAboveZero(h, row);
            auto figure = [&](int pole) {
                return C::Computed(pole, LabelFormat::TwoDecimals, sheet_(pole)).PrintChecked().Span(2);
            };
            h.Row({C::Amount(b + 4, sheet_(b + 4), QStringLiteral(",0.00 %")).Span(4), figure(b + 5),
                   figure(b + 6), figure(b + 7), figure(b + 8)});
        }
        page.Add(sheet_.Heading("I."))
            .Row({C::Count(79, sheet_(79), &R::P79).Span(4), C::Count(80, sheet_(80), &R::P80).Span(4),
                  C::Count(81, sheet_(81), &R::P81).Span(4)});
        page.Add(sheet_.Heading("J.")).Row({C::Frame(82, sheet_(82)).Span(12)});
        page.Add(sheet_.Heading("K."))
            .Row({C::Frame(83, sheet_(83)).Span(6), C::Frame(84, sheet_(84)).Span(3),
                  C::Frame(85, sheet_(85)).Span(3)});
    }
};

// The screen of the edition whose record is R and whose sheet is S, its window named after the
// record's edition ("Pit5L_3Frm"). An edition whose record carries the advances of the earlier
// months from the previous month, rather than taking them as entered, shows them (31) as the
// record's and every amount in the currency format, as the record takes amounts with grosze.
template <class R, const Pit5LSheet& S> ScreenDescription<R> Of() {
    ScreenDescription<R> s =
        Pit5LPages<R>::Describe(QStringLiteral("Pit5L_%1Frm").arg(QLatin1String(R::Wersja)), S);
    if constexpr (!R::Edition.EarlierEntered)
        pit5screen::InMoneyFormats(s, 31, ScreenCells<R>::Computed(31, LabelFormat::Money));
    return s;
}

} // namespace pit5lscreen

template <class R, const Pit5LSheet& S> using Pit5LScreen = DescribedScreen<R, &pit5lscreen::Of<R, S>>;

#pragma once

// The entry screens of VAT-UE and of its sheets, from the record R and the sheet S. What they
// share: the taxpayer's identification (NIP, kind of taxpayer, name) and the counterparty
// rows, one row description repeated for every row of a part: the row's number, its country
// picked from the list of member states, the counterparty's VAT number, the amount in whole
// zloty and the triangular-transaction mark, under one heading row.

#include "VatSheetHead.h"
#include "screens/EntryScreen.h"
#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"
#include "sheets/vat/VatUESheet.h"

#ifndef Q_MOC_RUN
#include "records/vat/WierszeUE.h"
#endif

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace vat_ue_screen {

template <class R> using Ref = QString& (*)(R&);

// The functions reaching the codes and numbers of every row of R.
template <class R, std::size_t... K>
constexpr std::array<Ref<R>, sizeof...(K)> Kody(std::index_sequence<K...>) {
    return {&wiersze_ue::Kod<R, K>...};
}
template <class R, std::size_t... K>
constexpr std::array<Ref<R>, sizeof...(K)> Numery(std::index_sequence<K...>) {
    return {&wiersze_ue::Numer<R, K>...};
}
template <class R>
inline constexpr auto KodyOf = Kody<R>(std::make_index_sequence<static_cast<std::size_t>(R::Wierszy)>());
template <class R>
inline constexpr auto NumeryOf = Numery<R>(std::make_index_sequence<static_cast<std::size_t>(R::Wierszy)>());

// The heading row of a part, its cells named first, first + 1, ... ("b5"), the amounts'
// column headed with the sheet's text under amountKey.
template <class R>
std::vector<CellDescription<R>> Heading(const SheetCells<R>& sheet, int first, const char* amountKey) {
    using C = ScreenCells<R>;
    const auto head = [first](int i, const QString& text) {
        return C::Note(text).Named(QStringLiteral("b%1").arg(first + i));
    };
    return {C::Note(QString()).Span(1), head(0, sheet.Fixed("code")).Span(2),
            head(1, sheet.Fixed("number")).Span(5), head(2, sheet.Fixed(amountKey)).Span(3),
            head(3, sheet.Fixed("triangular")).Span(1)};
}

// Rows from to to of R (0-based), numbered on the screen from number; the amounts in the
// places of formats, as the record takes them.
template <class R>
void Rows(SectionDescription<R>& s, int from, int to, int number, const TAmountFormats& formats) {
    using C = ScreenCells<R>;
    s.RowGrid(from, to, [number, from, whole = &formats](int k) {
        const int p = R::PierwszyWiersz + 4 * k;
        const auto i = static_cast<std::size_t>(k);
        // The row's boxes are white frames without captions, as the form's columns are.
        const auto bare = [](CellDescription<R> c) {
            c.Caption.clear();
            return c;
        };
        return std::vector<CellDescription<R>>{
            C::Note(QString::number(number + k - from)).Span(1),
            bare(C::Country(p, KodyOf<R>[i])).Span(2),
            bare(C::Text(p + 1, QString(), NumeryOf<R>[i])).Span(5),
            bare(C::Amount(p + 2, QString(), whole->Whole(p + 2) ? QStringLiteral(",0;-,0") : QString()))
                .Span(3),
            C::Mark(p + 3).Unframed().Span(1),
        };
    });
}

// NIP, the kind of taxpayer and the name, captioned by the sheet.
template <class R> void Podatnik(SectionDescription<R>& s, const SheetCells<R>& sheet) {
    using C = ScreenCells<R>;
    s.Row({sheet.Text(1, &R::P1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
           sheet.Boxes(7, &R::SetRodzajPodatnika).Span(8)});
    s.Row({C::Memo(8, sheet(8), &R::P8).Named(QStringLiteral("FNazwa")).Span(12)});
}

template <class R> void Przypisy(SectionDescription<R>& s, const SheetCells<R>& sheet) {
    using C = ScreenCells<R>;
    s.Row({C::Note(sheet.Fixed("note.legal")).Span(6), C::Note(sheet.Fixed("note.natural")).Span(6)});
}

} // namespace vat_ue_screen

// VAT-UE: a fixed dialog with the taxpayer, part C's 12 rows of supplies, part D's 9 rows of
// acquisitions with the counts of attached sheets, and the person signing.
template <class R, const VatUESheet& S> struct VatUEScreens {
    using C = ScreenCells<R>;
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    static void Identyfikacja(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page =
            s.AddPage(Sheet.Fixed("tab.identification"), QStringLiteral("TabMain"));
        SectionDescription<R>& a = page.Add(Sheet.Heading("A."), SectionStyle::Group);
        a.Row(
            {Sheet.Text(6, &R::P6).Named(QStringLiteral("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
        SectionDescription<R>& b = page.Add(Sheet.Heading("B."), SectionStyle::Group);
        vat_ue_screen::Podatnik(b, Sheet);
        b.Row({C::Note(Sheet.Fixed("address")).Span(12)});
        screen_address::FromSheet<R>(b, Sheet, 9, screen_address::Members9<R>, 10);
        vat_ue_screen::Przypisy(b, Sheet);
    }

    static void Dostawy(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("C."), QStringLiteral("TabC"));
        SectionDescription<R>& c = page.Add(Sheet.Heading("C."), SectionStyle::Group);
        c.Row(vat_ue_screen::Heading(Sheet, 5, "C.amount"));
        vat_ue_screen::Rows(c, 0, R::WierszyC - 1, 1, S.Formats);
    }

    static void Nabycia(ScreenDescription<R>& s) {
        ScreenPageDescription<R>& page = s.AddPage(QStringLiteral("D. - F."), QStringLiteral("TabD"));
        SectionDescription<R>& d = page.Add(Sheet.Heading("D."), SectionStyle::Group);
        d.Row(vat_ue_screen::Heading(Sheet, 9, "D.amount"));
        vat_ue_screen::Rows(d, R::WierszyC, R::Wierszy - 1, 1, S.Formats);
        // The counts of attached sheets, shown bare.
        const auto count = [](const QString& name, int R::*n) {
            return C::Display(name, QString(), [n](R& r) { return QString::number(r.*n); })
                .Unframed()
                .Span(2);
        };
        SectionDescription<R>& e = page.Add(Sheet.Heading("E."), SectionStyle::Group);
        e.Row({C::Note(Sheet.Fixed("E.count")).Span(3), count(QStringLiteral("lZalA"), &R::P19),
               C::Note(Sheet(20)).Span(2), count(QStringLiteral("lZalB"), &R::P20)});
        SectionDescription<R>& f = page.Add(Sheet.Heading("F."), SectionStyle::Group);
        f.Row({Sheet.Text(21, &R::P21).Completes(LookupSource::Imiona).Span(3),
               Sheet.Text(22, &R::P22).Span(3), Sheet.Text(23, &R::P23).Span(3),
               Sheet.Date(24, &R::P24).Span(3)});
    }

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s =
            ScreenDescription<R>::Dialog(QStringLiteral("VatUEFrm"), StoreMode::BeforeVerify, 780, 469);
        Identyfikacja(s);
        Dostawy(s);
        Nabycia(s);
        return s;
    }
};

// The one screen of both continuation sheets, described with the words of sheet S, which
// captions the identification and part A as the other sheet does: rows 1 to 21 under the
// identification, rows 22 to 53 on a tab of their own. The sheet opened sets part B's heading
// and the head of the amounts' column.
template <class R, const VatUESheet& S> struct VatUESheetScreens {
    static constexpr int RowsOnFirstTab = 21;
    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    static ScreenDescription<R> Describe() {
        ScreenDescription<R> s =
            ScreenDescription<R>::Dialog(QStringLiteral("VatUEAFrm"), StoreMode::BeforeVerify, 795, 525);
        s.RecordPerExecute = true;
        ScreenPageDescription<R>& main =
            s.AddPage(Sheet.Fixed("tab.identification"), QStringLiteral("TabMain"));
        SectionDescription<R>& a = main.Add(Sheet.Heading("A."), SectionStyle::Group);
        vat_ue_screen::Podatnik(a, Sheet);
        vat_ue_screen::Przypisy(a, Sheet);
        SectionDescription<R>& b1 =
            main.Add(QString(), SectionStyle::Group).Named(QStringLiteral("BoxInfoA"));
        b1.Row(vat_ue_screen::Heading(Sheet, 5, "amount"));
        vat_ue_screen::Rows(b1, 0, RowsOnFirstTab - 1, 1, S.Formats);
        ScreenPageDescription<R>& more = s.AddPage(QStringLiteral("B. 22-53"), QStringLiteral("TabB"));
        SectionDescription<R>& b2 =
            more.Add(QString(), SectionStyle::Group).Named(QStringLiteral("BoxInfoB"));
        b2.Row(vat_ue_screen::Heading(Sheet, 9, "amount"));
        vat_ue_screen::Rows(b2, RowsOnFirstTab, R::Wierszy - 1, RowsOnFirstTab + 1, S.Formats);
        return s;
    }
};

template <class R, const VatUESheet& S> using VatUEScreen = DescribedScreen<R, &VatUEScreens<R, S>::Describe>;

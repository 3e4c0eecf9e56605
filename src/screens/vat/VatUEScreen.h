#pragma once

// What the VAT-UE screen and the screen of its sheets share: the taxpayer's
// identification (NIP, kind of taxpayer, name) and the counterparty rows, one row
// description repeated for every row of a part: the row's number, its country picked from
// the list of member states, the counterparty's VAT number, the amount in whole zloty and
// the triangular-transaction mark, under one heading row.

#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"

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

// Rows from to to of R (0-based), numbered on the screen from number.
template <class R> void Rows(SectionDescription<R>& s, int from, int to, int number) {
    using C = ScreenCells<R>;
    s.RowGrid(from, to, [number, from](int k) {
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
            bare(C::Amount(p + 2, QString(), QStringLiteral(",0;-,0"))).Span(3),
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

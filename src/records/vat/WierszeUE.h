#pragma once

// The counterparty rows of VAT-UE and of its continuation sheets VAT-UE/A and VAT-UE/B:
// one row description from which the fields of every row are generated, and the checks of
// a used row.
//
// Row k of a record whose rows start at position `First` keeps its values under positions
// of its own, four per row: the country code at First + 4k and the VAT number at
// First + 1 + 4k (texts), the amount at First + 2 + 4k (the record's amount slots) and the
// triangular-transaction mark at First + 3 + 4k (box 1). By name a row's members are
// "Wiersze[k].Kod", "Wiersze[k].Numer" and "Wiersze[k].Trojstronna", also reached as
// "Rows[k].KodKraju", "Rows[k].NumerVat" and "Rows[k].Trojstronna"; the amount is "P<position>".

#include "core/Findings.h"
#include "platform/Currency.h"
#include "records/RecordEngine.h"
#include "records/TableParts.h"

#include <QChar>
#include <QString>
#include <array>
#include <string_view>
#include <utility>

// One counterparty: the two-letter EU country code as entered or stored (a code the
// country picker does not know is kept as it is), the VAT number without the code, and
// the triangular-transaction mark. The amount is the record's, at the row's position.
struct TWierszUE {
    QString Kod;
    QString Numer;
    bool Trojstronna = false;
};
using TVatUERow = TWierszUE;

namespace wiersze_ue {

// A member's name built at compile time: "<array>[<k>].<member>".
struct Nazwa {
    char Text[32]{};
    std::size_t Size = 0;
    constexpr std::string_view View() const { return {Text, Size}; }
};

constexpr Nazwa RowName(std::string_view array, int k, std::string_view member) {
    Nazwa n;
    const auto put = [&](char c) { n.Text[n.Size++] = c; };
    for (char c : array)
        put(c);
    put('[');
    if (k >= 10)
        put(static_cast<char>('0' + k / 10));
    put(static_cast<char>('0' + k % 10));
    put(']');
    put('.');
    for (char c : member)
        put(c);
    return n;
}

template <std::size_t N>
constexpr std::array<Nazwa, N> RowNames(std::string_view array, std::string_view member) {
    std::array<Nazwa, N> names{};
    for (std::size_t k = 0; k < N; ++k)
        names[k] = RowName(array, static_cast<int>(k), member);
    return names;
}

template <std::size_t N> inline constexpr auto KodNames = RowNames<N>("Wiersze", "Kod");
template <std::size_t N> inline constexpr auto KodAliases = RowNames<N>("Rows", "KodKraju");
template <std::size_t N> inline constexpr auto NumerNames = RowNames<N>("Wiersze", "Numer");
template <std::size_t N> inline constexpr auto NumerAliases = RowNames<N>("Rows", "NumerVat");
template <std::size_t N> inline constexpr auto MarkNames = RowNames<N>("Wiersze", "Trojstronna");
template <std::size_t N> inline constexpr auto MarkAliases = RowNames<N>("Rows", "Trojstronna");

template <class R, std::size_t K> QString& Kod(R& r) {
    return r.Wiersze[K].Kod;
}
template <class R, std::size_t K> QString& Numer(R& r) {
    return r.Wiersze[K].Numer;
}
template <class R, std::size_t K> bool& Trojstronna(R& r) {
    return r.Wiersze[K].Trojstronna;
}

// The four fields of row K; `amount` gives the entry and print rule of its amount.
template <class R, int First, std::size_t K, std::size_t N>
constexpr std::array<FieldEntry<R>, 4> Row(FieldEntry<R> (*amount)(int pole)) {
    using F = FieldsOf<R>;
    constexpr int p = First + 4 * static_cast<int>(K);
    return {
        F::Text(p, &Kod<R, K>).As(KodNames<N>[K].View()).AlsoAs(KodAliases<N>[K].View()),
        F::Text(p + 1, &Numer<R, K>).As(NumerNames<N>[K].View()).AlsoAs(NumerAliases<N>[K].View()),
        amount(p + 2),
        F::Check(p + 3, 1, &Trojstronna<R, K>).As(MarkNames<N>[K].View()).AlsoAs(MarkAliases<N>[K].View())};
}

template <class R, int First, std::size_t... K>
constexpr auto Rows(FieldEntry<R> (*amount)(int pole), std::index_sequence<K...>) {
    return table_parts::Join(Row<R, First, K, sizeof...(K)>(amount)...);
}

// The fields of N rows starting at position First.
template <class R, int First, std::size_t N> constexpr auto RowFields(FieldEntry<R> (*amount)(int pole)) {
    return Rows<R, First>(amount, std::make_index_sequence<N>());
}

// Each row's amount of r as its field takes an entered one: in its places, never negative (a
// negative one becomes 0), so an amount stored before its edition took it so reads alike.
template <class R> void AmountsInPlaces(R& r) {
    for (int k = 0; k < R::Wierszy; ++k) {
        const int pole = R::PierwszyWiersz + 2 + 4 * k;
        Currency& kwota = r.Slot(pole);
        kwota = record::Accept(record::Find<R>(ValueKind::Kwota, pole)->Rule, kwota).value_or(Currency());
    }
}

// A row holds anything: a code or a number other than blanks, an amount, or the mark.
bool RowUsed(const TWierszUE& w, Currency kwota);
// "Część <part> Wiersz <n> - <message>" and a line feed.
QString RowMessage(QChar part, int n, const QString& message);
// The findings of a used row at position `pole` (its code's): a missing code, a number that
// does not fit its country's format (number and code as held, untrimmed) or a missing
// number, a missing amount; each leads to the box it is about.
FindingLines RowFindings(QChar part, int n, int pole, const TWierszUE& w, Currency kwota);
// "Rząd poza zakresem - <n>", shown for a row number outside the record's rows.
void WarnRowOutOfRange(int n);

} // namespace wiersze_ue

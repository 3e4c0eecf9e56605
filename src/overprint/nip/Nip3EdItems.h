#pragma once

// Builders of the edition-3 NIP overprint lists (NipItems.h). These pages print text as
// stored, but upper-case chosen positions themselves, so every text item says which it is:
//
//     Texts<R, 27, 31>(Upper)   positions 27 to 31 through PrintText, in capitals
//     Crosses<R, 56, 3>(158)    boxes 1 to 3 of position 56 at records 158 to 160
//     ItemList(item, run, ...)         one page's list, in print order

#include "NipItems.h"

#include <array>
#include <cstddef>
#include <utility>

namespace nip3ed {

using nipprint::BoxOf, nipprint::One, nipprint::TextOf;

template <class R, int Pole> const int& NumberOf(const R& r) {
    return nip::At<int>(r, Pole);
}
// A count of attached forms prints only when there is one.
template <class R, int Pole> bool Positive(const R& r) {
    return NumberOf<R, Pole>(r) > 0;
}

// How a text position reaches the paper.
enum class Case : bool { Stored, Upper };
inline constexpr Case Stored = Case::Stored;
inline constexpr Case Upper = Case::Upper;

template <class R> using P = PrintItems<R>;

template <class R> constexpr PrintItem<R> Cased(const PrintItem<R>& i, Case c) {
    return c == Upper ? i.Upcased() : i;
}

template <class R, int Pole> constexpr PrintItem<R> Text(Case c) {
    return Cased<R>(P<R>::Text(Pole, &TextOf<R, Pole>), c);
}
template <class R, int Pole> constexpr PrintItem<R> Spaced(Case c) {
    return Cased<R>(P<R>::Spaced(Pole, &TextOf<R, Pole>), c);
}
template <class R, int Pole> constexpr PrintItem<R> Lines(ListBox box) {
    return nipprint::Lines<R, Pole>(box);
}
template <class R, int Pole> constexpr PrintItem<R> Date() {
    return One<R, Pole>(PrintOp::Date);
}
// A count of attached forms, only when there is one.
template <class R, int Pole> constexpr PrintItem<R> Count() {
    return P<R>::TwoDigits(Pole, &NumberOf<R, Pole>).If(&Positive<R, Pole>);
}
// A position with one square, kept as its box 1, at record k.
template <class R, int Pole> constexpr PrintItem<R> Cross(int k) {
    return P<R>::Cross(k, &BoxOf<R, Pole, 1>);
}

// Positions First to Last, each through PrintText at its own record.
template <class R, int First, int Last> constexpr auto Texts(Case c) {
    return nipprint::Texts<R, First, Last>(c == Upper);
}
// An address of twelve positions from B: country, voivodeship, district, commune,
// street, house and flat number (in capitals unless Numbers says otherwise) and town in
// capitals, the post code as stored, the post office in capitals, telephone and fax as
// stored.
template <class R, int B, Case Numbers = Upper> constexpr auto Address() {
    return nip::Concat(Texts<R, B, B + 4>(Upper), Texts<R, B + 5, B + 6>(Numbers),
                       Texts<R, B + 7, B + 7>(Upper), Texts<R, B + 8, B + 8>(Stored),
                       Texts<R, B + 9, B + 9>(Upper), Texts<R, B + 10, B + 11>(Stored));
}
// A bank account from B: bank, number and holder in capitals, and the square closing it
// at its own record B + 3.
template <class R, int B> constexpr auto Account() {
    return nip::Concat(Texts<R, B, B + 2>(Upper), std::array{Cross<R, B + 3>(B + 3)});
}
// Boxes 1 to N of position Pole, each when set, at the records from k on.
template <class R, int Pole, int N> constexpr auto Crosses(int k) {
    return nipprint::Crosses<R, Pole, 1, N>(k);
}
// Texts 1 to N of position Pole (one-character codes), as stored, at the records from k on.
template <class R, int Pole, int N> constexpr auto Codes(int k) {
    return [k]<int... I>(std::integer_sequence<int, I...>) {
        return std::array<PrintItem<R>, N>{P<R>::Text(k + I, &TextOf<R, Pole, I + 1>)...};
    }
    (std::make_integer_sequence<int, N>{});
}

// The lists of Count blocks, the first at position First and each Stride positions after
// the one before, joined; block(b) gives the list of the block at b (a std::integral_constant).
template <int First, int Stride, int Count, class Block> constexpr auto Blocks(Block block) {
    return [block]<int... I>(std::integer_sequence<int, I...>) {
        return ItemList(block(std::integral_constant<int, First + I * Stride>{})...);
    }
    (std::make_integer_sequence<int, Count>{});
}

} // namespace nip3ed

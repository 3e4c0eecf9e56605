#pragma once

// The partner blocks of the NIP-D sheets: the reason (three boxes, one of them), the date of
// joining or leaving, the form of participation (five boxes, any of them), the kind of
// partner (three boxes, one of them), then the partner's name, NIP, REGON or PESEL and
// address texts up to the block's last offset.

#include "NipSheet.h"

namespace nip {

template <int Last> constexpr auto PartnerSlots() {
    return Concat(std::array{BoxesAt(0, 3), DateAt(1), IndependentAt(2, 5), BoxesAt(3, 3)},
                  TextsAt<4, Last>());
}

// Whether partner k (0-based) holds anything: a box, the date, a NIP that is not blank, or
// a text that is not blank. The flat number (offset 13) of the second and third partner
// counts even when it holds only blanks.
template <class R, std::size_t S> bool PartnerFilled(const R& r, const Block<S>& b, int k) {
    const int first = b.Start(k);
    if (AnyBox(r, first) || AnyBox(r, first + 2) || AnyBox(r, first + 3) || !Date(r, first + 1).isNull() ||
        !IsEmptyNip(Text(r, first + 5)))
        return true;
    for (const BlockSlot& s : b.Slots) {
        if (s.Kind != ValueKind::Tekst || s.Offset == 5)
            continue;
        const QString& text = Text(r, first + s.Offset);
        const bool asIs = k > 0 && s.Offset == 13;
        if (!(asIs ? text : text.trimmed()).isEmpty())
            return true;
    }
    return false;
}

// The tests of the three partners by their names; R has HasWspolnik(k).
template <class R> class PartnerTests {
public:
    bool HasWspolnik1() const { return Self().HasWspolnik(1); }
    bool HasWspolnik2() const { return Self().HasWspolnik(2); }
    bool HasWspolnik3() const { return Self().HasWspolnik(3); }

private:
    const R& Self() const { return static_cast<const R&>(*this); }
};

} // namespace nip

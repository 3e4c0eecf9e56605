#pragma once

// What both editions of the company form (NIP-2) share, position for position: the NIP,
// the purpose, the tax offices and the full name (positions 1 to 8).

#include "NipRecord.h"

namespace nip {

struct CompanyIdentification {
    QString P1;
    bool P4_1 = false, P4_2 = false, P4_3 = false;
    QString P5;
    bool P6_1 = false, P6_2 = false;
    QString P7, P8;
};

template <class R> constexpr auto CompanyFields() {
    using N = Fields<R>;
    return Concat(std::array{N::Header("NIP", 1, &R::P1), N::Header("URZAD", 5, &R::P5),
                             N::Header("NAZWA", 8, &R::P8), N::Text(7, &R::P7)},
                  N::Group(4, {&R::P4_1, &R::P4_2, &R::P4_3}), N::Group(6, {&R::P6_1, &R::P6_2}));
}

} // namespace nip

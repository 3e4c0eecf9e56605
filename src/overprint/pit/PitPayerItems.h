#pragma once

// What the PIT overprints print alike of the payer or taxpayer: the name lines on the one
// line the form has for them, and the address of ten parts, country to post office, at
// positions 9 to 18.

#include "core/Kinds.h"
#include "overprint/OverprintPage.h"

#include <QStringList>

// The payer's name lines on the form's one line: the lines that are not blank, trimmed,
// joined by one blank.
inline QString PayerNameLine(const QStringList& lines) {
    return JoinParts(lines, QStringLiteral(" "));
}

// The name lines of record R's position 8 on their one line.
template <class R> QString PayerName(const R& r) {
    return PayerNameLine(r.P8);
}

// The address at positions 9 to 18, each part at its own record.
template <class R>
constexpr auto PitAddress9 = PrintItems<R>::Texts(9, {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14,
                                                      &R::P15, &R::P16, &R::P17, &R::P18});

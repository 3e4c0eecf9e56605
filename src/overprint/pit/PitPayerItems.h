#pragma once

// What the PIT overprints print alike of the payer or taxpayer: the name lines on the one
// line the form has for them, the address of ten parts, country to post office, at
// positions 9 to 18, and the rows of the partnerships part.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/OverprintPage.h"

#include <QStringList>
#include <array>

// The payer's name lines on the form's one line: the lines that are not blank, trimmed,
// joined by one blank.
inline QString PayerNameLine(const QStringList& lines) {
    return JoinParts(lines, QStringLiteral(" "));
}

// The name lines of record R's position 8 on their one line.
template <class R> QString PayerName(const R& r) {
    return PayerNameLine(r.P8);
}

// A row of the partnerships part at positions k to k + 8: the NIP as entered, the REGON in
// its boxes, the full name and the place, then the share, income, costs, income less costs
// and loss.
template <class R>
constexpr std::array<PrintItem<R>, 5> PartnerRow(int k, QString R::*nip, QString R::*regon, QString R::*name,
                                                 QString R::*place) {
    using P = PrintItems<R>;
    return {P::Spaced13(k, nip), P::Cells14(k + 1, regon), P::Text(k + 2, name), P::Text(k + 3, place),
            P::Amounts(k + 4, k + 8, FormatAmount)};
}

// The address at positions 9 to 18, each part at its own record.
template <class R>
constexpr auto PitAddress9 = PrintItems<R>::Texts(9, {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14,
                                                      &R::P15, &R::P16, &R::P17, &R::P18});

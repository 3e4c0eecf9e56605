#pragma once

// Captions and wording the NIP pages of both editions write alike.

#include "reports/SheetWriter.h"

namespace niptexts {

// A position's caption: its number and its words ("33. Likwidacja rachunku").
inline QString Numbered(int pole, const char* words) {
    return sheet::Numbered(pole, sheet::Utf8(words));
}

// The note that tells the two kinds of filer apart, on the pages whose captions carry * or **.
inline constexpr const char* Footnotes =
    "* - dotyczy podmiotu niebędącego osobą fizyczną     ** - dotyczy osoby fizycznej";

} // namespace niptexts

#pragma once

// What the NIP pages of both editions write alike: captions and wording (the cells of
// one-character codes are the bound sheet's CodeCell).

#include "reports/PageDescription.h"
#include "reports/SheetWriter.h"
#include "sheets/SheetCaptions.h"
#include "sheets/nip/NipCaptions.h"

namespace nipparts {

// A position's caption: its number and its words ("33. Likwidacja rachunku").
inline QString Numbered(int pole, const char* words) {
    return sheet::Numbered(pole, sheet::Utf8(words));
}

// The note that tells the two kinds of filer apart, on the pages whose captions carry * or **.
inline constexpr const char* Footnotes = nipcaption::KindFootnotes;

} // namespace nipparts

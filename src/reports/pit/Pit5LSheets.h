#pragma once

// The page descriptions of PIT-5L: the same three pages for every edition, each drawn on its
// edition's sheet (its points, words, amount formats and footer).

#include "reports/DescribedOnce.h"
#include "reports/PageDescription.h"
#include "sheets/pit/Pit5LSheet.h"

// Page `page` (1 to 3) of the edition whose sheet is `edition`.
PageDescription Pit5LPageOf(const Pit5LSheet& edition, int page);

// Page N of the edition whose sheet is S, described once for the program's run.
template <const Pit5LSheet& S, int N> const PageDescription& Pit5LPage() {
    return DescribedOnce<[] { return Pit5LPageOf(S, N); }>();
}

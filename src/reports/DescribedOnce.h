#pragma once

// A page's description built once, on its first use, and kept for the program's run. Make is
// a builder returning the description (a function or a lambda without captures); every call
// of the routine returns the same description, and the page classes of the preview read it in
// place.

#include "PageDescription.h"

template <auto Make> const PageDescription& DescribedOnce() {
    static const PageDescription page = Make();
    return page;
}

// Page N of an edition drawn from its sheet S by its family's Describe(S, N), described once:
// SheetPage<&Pit4Page, Pit4_17Sheet, 2>().
template <auto Describe, const auto& S, int N> const PageDescription& SheetPage() {
    return DescribedOnce<[] { return Describe(S, N); }>();
}

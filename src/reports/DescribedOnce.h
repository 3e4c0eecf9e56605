#pragma once

// A page's description built once, on its first use, and kept for the program's run:
//
//     template <const Pit5LSheet& S, int N> const PageDescription& Pit5LPage() {
//         return DescribedOnce<[] { return Pit5LPageOf(S, N); }>();
//     }
//
// Make is a builder returning the description (a function or a lambda without captures);
// every call of the routine returns the same description (one for each sheet and page above),
// and the page classes of the preview read it in place.

#include "PageDescription.h"

template <auto Make> const PageDescription& DescribedOnce() {
    static const PageDescription page = Make();
    return page;
}

#pragma once

// A page's description built once, on its first use, and kept for the program's run:
//
//     const PageDescription& Pit5L_3Page1() {
//         return DescribedOnce<Page1>();
//     }
//     const PageDescription& Pit5L_2Page1() {
//         return DescribedOnce<[] { return Edition2(Pit5L_3Page1(), 1); }>();
//     }
//
// Make is a builder returning the description (a function or a lambda without captures);
// every call of the routine returns the same description, so a page built from another
// edition's page copies it once, and the page classes of the preview read it in place.

#include "PageDescription.h"

template <auto Make> const PageDescription& DescribedOnce() {
    static const PageDescription page = Make();
    return page;
}

#pragma once

// The report pages of a form edition drawn from its sheet S by its family's Describe(S, n):
// page n is a class of its own, found by its number (Pit4EditionPages<&CurrentPit4_17,
// Pit4_17Sheet>::Page<2>), that reads the edition's current record through the record class
// that record points to; the edition's preview for the declarations list makes its pages
// 1, 2, ... in order. A page that does something of its own is a class derived from its
// Page<n>, standing in the edition's pages in that page's place (PagesOf, see PccPages.h).

#include "ReportPage.h"

#include <memory>
#include <type_traits>
#include <utility>

// Page N of the edition whose sheet is S, described once, on its first use, and kept for the
// program's run: every call returns the same description, which the page classes read in place.
template <auto Describe, const auto& S, int N> const PageDescription& SheetPage() {
    static const PageDescription page = Describe(S, N);
    return page;
}

// One page of each class given, in the order given, as the declarations list creates them for
// one preview.
template <class... Page> ReportPages PagesOf() {
    ReportPages pages;
    (pages.push_back(std::make_unique<Page>()), ...);
    return pages;
}

// The Count pages of the edition whose current record is Current and whose sheet is S.
template <auto Current, auto Describe, const auto& S, int Count> struct SheetEdition {
    using Record = std::remove_pointer_t<std::remove_pointer_t<decltype(Current)>>;

    template <int N> class Page : public ReportPage<Record> {
    public:
        Page() : ReportPage<Record>(SheetPage<Describe, S, N>(), Current) {}
    };

    static ReportPages Preview() {
        return []<int... I>(std::integer_sequence<int, I...>) {
            return PagesOf<Page<I + 1>...>();
        }
        (std::make_integer_sequence<int, Count>());
    }
};

/*
 * Joins the page cases of the listed form families into one list, built on first call.
 */
#include "PageTesting.h"

const std::vector<PageCase>& AllPageCases() {
    static const std::vector<PageCase> cases = [] {
        std::vector<PageCase> all;
        // A family missing here is silently left out of the tests instantiated from this list.
        for (std::vector<PageCase> (*family)() : {CitIftPageCases, VatPageCases, Pit5PageCases, PitPageCases,
                                                  PccPageCases, Nip3EdPageCases, Nip4PageCases})
            for (PageCase& c : family())
                all.push_back(std::move(c));
        return all;
    }();
    return cases;
}

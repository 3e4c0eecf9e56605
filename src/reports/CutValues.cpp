/*
 * Links the collectors living on a thread into a list through outer_, innermost first, so that one
 * noted cut reaches each of them.
 */
#include "CutValues.h"

#include <algorithm>

namespace {

thread_local CutValues* innermost = nullptr;

} // namespace

CutValues::CutValues() : outer_(innermost) {
    innermost = this;
}

CutValues::~CutValues() {
    // Collectors must end in the reverse order of their creation, as nested locals do.
    innermost = outer_;
}

void CutValues::Note(const CutValue& cut) {
    for (CutValues* c = innermost; c; c = c->outer_) {
        // A repeated position keeps its place but takes the newest counts.
        const auto same = std::find_if(c->values_.begin(), c->values_.end(),
                                       [&](const CutValue& v) { return v.Pole == cut.Pole; });
        if (same == c->values_.end())
            c->values_.push_back(cut);
        else
            *same = cut;
    }
}

/*
 * Keeps the living collectors of a thread as a linked stack and merges each noted cut into all of
 * them. Two text helpers measure how far wrapped lines reach into a value and whether anything but
 * blanks remains.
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
    // Collectors must end in reverse order of creation, on their own thread, or this leaves a dead
    // one in the chain.
    innermost = outer_;
}

void CutValues::Note(const CutValue& cut) {
    for (CutValues* c = innermost; c; c = c->outer_) {
        const auto same = std::ranges::find_if(c->values_, [&cut](const CutValue& v) {
            return v.Position == cut.Position && v.Outside() == cut.Outside();
        });
        if (same == c->values_.end())
            c->values_.push_back(cut);
        else if (cut.Outside()) {
            // An empty optional compares below any number, so a noted margin replaces none.
            same->MarginLeft = std::max(same->MarginLeft, cut.MarginLeft);
            same->MarginTop = std::max(same->MarginTop, cut.MarginTop);
        } else if (cut.Shown < same->Shown)
            *same = cut;
    }
}

int ShownThrough(const QString& value, const QStringList& lines) {
    qsizetype end = 0;
    for (const QString& line : lines) {
        const qsizetype at = value.indexOf(line, end);
        if (at < 0)
            break; // not a piece of the value: what follows is not counted as shown
        // Blanks dropped between lines count once the next line is found: "ab cd" as "ab", "cd"
        // gives 2, then 5.
        end = at + line.size();
    }
    return static_cast<int>(end);
}

bool CutAfter(const QString& value, int shown) {
    // The clamp keeps the start inside the value for a negative or too large count.
    return std::any_of(value.begin() + std::clamp<qsizetype>(shown, 0, value.size()), value.end(),
                       [](QChar c) { return !c.isSpace(); });
}

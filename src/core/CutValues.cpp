#include "CutValues.h"

#include <algorithm>

namespace {

thread_local CutValues* innermost = nullptr;

} // namespace

CutValues::CutValues() : outer_(innermost) {
    innermost = this;
}

CutValues::~CutValues() {
    innermost = outer_;
}

void CutValues::Note(const CutValue& cut) {
    for (CutValues* c = innermost; c; c = c->outer_) {
        const auto same = std::ranges::find(c->values_, cut.Position, &CutValue::Position);
        if (same == c->values_.end())
            c->values_.push_back(cut);
        else if (cut.Shown < same->Shown)
            *same = cut;
    }
}

int ShownThrough(const QString& value, const QStringList& lines) {
    qsizetype end = 0;
    for (const QString& line : lines) {
        const qsizetype at = value.indexOf(line, end);
        if (at < 0)
            break; // not a piece of the value: what follows is not counted as shown
        end = at + line.size();
    }
    return static_cast<int>(end);
}

bool CutAfter(const QString& value, int shown) {
    return std::any_of(value.begin() + std::clamp<qsizetype>(shown, 0, value.size()), value.end(),
                       [](QChar c) { return !c.isSpace(); });
}

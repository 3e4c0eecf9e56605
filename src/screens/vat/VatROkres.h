#pragma once

// The period of the VAT notices on their screens: two spin edits, the month (or quarter)
// within 0 to 12 in two characters, framed as the position, and the year in four
// characters beside it. Each reaches the record through the record's setter when it is
// left and shows back what the record took, so a year the record refuses (below 1900)
// gives way at once to the year it holds.

#include "screens/ScreenDescription.h"

#include <functional>
#include <vector>

namespace vatr_screen {

template <class R>
std::vector<CellDescription<R>>
Okres(int pole, const QString& caption, const QString& monthName, const QString& yearName, int R::*miesiac,
      int R::*rok, std::function<void(R&, int)> setMiesiac, std::function<void(R&, int)> setRok, int span) {
    using C = ScreenCells<R>;
    const auto get = [](int R::*member) { return [member](R& r) -> RecordValue { return r.*member; }; };
    const auto set = [](std::function<void(R&, int)> setter) {
        return [setter](R& r, const RecordValue& v) { setter(r, std::get<int>(v)); };
    };
    return {C::Extra(CellKind::Count, pole, caption, get(miesiac), set(setMiesiac))
                .Named(monthName)
                .Bounded(0, 12, 2)
                .Span(span),
            C::Extra(CellKind::Count, 0, QStringLiteral("rok"), get(rok), set(setRok))
                .Named(yearName)
                .FrameNamed(QLatin1Char('b') + yearName)
                .Bounded(0, 0, 4)
                .Span(span)};
}

} // namespace vatr_screen

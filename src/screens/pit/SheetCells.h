#pragma once

// The cells of the PIT screens that take their caption from the edition's form sheet: a cell
// named by its position alone reads the position's caption (or its box's) there.

#include "screens/ScreenDescription.h"
#include "sheets/SheetCaptions.h"

#include <vector>

namespace pitscreen {

// The caption of position k (or of its box) as the edition's form sheet holds it.
inline QString Caption(const CaptionTable& sheet, int k, int box = 0) {
    return QString::fromUtf8(sheet(k, box));
}

// Cells named by their position alone, captioned as the edition's sheet captions it.
template <class R> struct SheetCells {
    CaptionTable Sheet;

    QString Cap(int pole, int box = 0) const { return Caption(Sheet, pole, box); }
    // The text of position pole, bound to member.
    CellDescription<R> Text(int pole, QString R::*member) const {
        return ScreenCells<R>::Text(pole, Cap(pole), member);
    }
    // A row of the form: the position's caption, then its box.
    std::vector<CellDescription<R>> Line(CellDescription<R> box) const {
        const QString caption = Cap(box.Pole);
        return {ScreenCells<R>::Note(caption).Span(8), box.Span(4)};
    }
};

} // namespace pitscreen

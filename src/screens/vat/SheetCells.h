#pragma once

// The cells of a screen whose captions the edition's form sheet gives: a cell named by its
// position shows the caption the form prints there, and the boxes of a position show their
// boxes' captions.

#include "screens/ScreenDescription.h"
#include "sheets/SheetCaptions.h"

#include <vector>

template <class R> class SheetCells {
public:
    using C = ScreenCells<R>;
    using Cell = CellDescription<R>;

    explicit constexpr SheetCells(CaptionTable captions) : captions_(captions) {}

    // The caption of position k, or of its box `box`.
    QString operator()(int k, int box = 0) const { return QString::fromUtf8(captions_(k, box)); }

    Cell Text(int k, QString R::*member) const { return C::Text(k, (*this)(k), member); }
    Cell Date(int k, QDate R::*member) const { return C::Date(k, (*this)(k), member); }
    Cell Frame(int k) const { return C::Frame(k, (*this)(k)); }
    Cell Amount(int k) const { return C::Amount(k, (*this)(k)); }
    // Boxes 1 to count of position k, under the position's caption or under text where the
    // screen words the position otherwise.
    Cell Boxes(int k, void (R::*setter)(int, bool), int count) const {
        return Boxes(k, (*this)(k), setter, count);
    }
    Cell Boxes(int k, const QString& text, void (R::*setter)(int, bool), int count) const {
        std::vector<QString> boxes;
        for (int box = 1; box <= count; ++box)
            boxes.push_back((*this)(k, box));
        return C::Boxes(k, text, setter, std::move(boxes));
    }

private:
    CaptionTable captions_;
};

#pragma once

// An entered amount in the places its edition's sheet prints it (sheets/AmountFormats.h): the
// sheet says once which positions print in whole zloty, and the record takes those so, so that
// the screen, the saved declaration and both printouts show one number.
//
//     InPlacesOf(F::Amount(45), Cit2Formats)   // 45 whole: cut to the zloty

#include "records/RecordField.h"
#include "sheets/AmountFormats.h"

// The field f taking its amount in whole zloty where formats prints its position whole (an
// amount it rounds rounded to the zloty, any other cut), else as it takes it; entered either way.
template <class R> constexpr FieldEntry<R> InPlacesOf(FieldEntry<R> f, const TAmountFormats& formats) {
    if (!formats.Whole(f.Pole))
        return f.Entered();
    return f.Rule.Round >= 0 ? f.Rounded(0) : f.Cut();
}

#pragma once

// A report page's amounts in the formats of its edition's sheet (sheets/AmountFormats.h):
// every amount box of a position in whole zloty where the sheet says so, else with grosze,
// as the edition's overprint prints it.

#include "PageDescription.h"
#include "sheets/AmountFormats.h"

inline PageDescription InSheetFormats(PageDescription page, const TAmountFormats& formats) {
    for (PageComponent& c : page.Components)
        if (c.Kind == PartKind::CurrBox && c.From == Source::Amount)
            c.IntValue = formats.Whole(c.Pole);
    return page;
}

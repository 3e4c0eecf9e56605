#pragma once

// What the PCC-1 and PCC-2 screens share: cells captioned from the edition's form sheet and
// the first name and surname of a statement.

#include "screens/ScreenAddress.h"
#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"
#include "sheets/SheetCaptions.h"

#include <vector>

namespace pcc_screen {

// The first name (completing from the first names) and the surname of a statement, and its
// date of filling, captioned as the form captions them.
template <class R>
std::vector<CellDescription<R>> Statement(const SheetCells<R>& cells, int first, QString R::*imie,
                                          QString R::*nazwisko, QDate R::*data) {
    return {cells.Text(first, imie).Completes(LookupSource::Imiona).Span(4),
            cells.Text(first + 1, nazwisko).Span(5), cells.Date(first + 2, data).Span(3)};
}

} // namespace pcc_screen

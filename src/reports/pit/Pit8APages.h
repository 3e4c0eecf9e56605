#pragma once

// The report pages of PIT-8A (edition 11), PIT-11/8B (edition 12) and PIT-13 (edition 10) in
// page order, for the preview of the declarations list (see ReportPage.h, PreviewPages): an
// edition's two pages, drawn on the grid of its paper form, come from its current record and
// its sheet alone (Pit8APreview<&CurrentPit11, Pit11_12Sheet>, named by its row of the table
// of editions).

#include "records/CurrentPit.h"
#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit8A.h"
#include "reports/PageTable.h"
#include "sheets/pit/FPit11Captions.h"
#include "sheets/pit/FPit13Captions.h"
#include "sheets/pit/FPit8ACaptions.h"

// Page pageNo (1 or 2) of the form of record R, of the edition whose sheet is given; each form
// draws its pages in its own unit.
template <class R> PageDescription Pit8APage(const Pit8ASheet& sheet, int pageNo);
template <> PageDescription Pit8APage<TPit8A>(const Pit8ASheet& sheet, int pageNo);
template <> PageDescription Pit8APage<TPit11>(const Pit8ASheet& sheet, int pageNo);
template <> PageDescription Pit8APage<TPit13>(const Pit8ASheet& sheet, int pageNo);

template <auto Current, const Pit8ASheet& S>
using Pit8AEditionPages =
    SheetEdition<Current, &Pit8APage<std::remove_reference_t<decltype(**Current)>>, S, 2>;

template <auto Current, const Pit8ASheet& S>
inline constexpr ReportPages (*Pit8APreview)() = &Pit8AEditionPages<Current, S>::Preview;

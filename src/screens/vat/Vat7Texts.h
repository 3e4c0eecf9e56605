#pragma once

// The address block both VAT-7 editions' screens share.

#include "screens/SheetCells.h"

namespace vat7texts {

// Positions 10 to 19, the address of the seat or residence, captioned by the edition's
// sheet. shortLength: the most characters of the house and flat numbers and the postal code
// (0: no limit).
template <class R> void Address(SectionDescription<R>& s, const SheetCells<R>& cells, int shortLength) {
    auto text = [&cells](int pole, QString R::*member, const char* name) {
        return cells.Text(pole, member).Named(QString::fromLatin1(name));
    };
    s.Row({text(10, &R::P10, "FKraj").Completes(LookupSource::Kraje).Span(3),
           text(11, &R::P11, "FWojew").Completes(LookupSource::Wojew).Span(5),
           text(12, &R::P12, "FPowiat").Completes(LookupSource::Powiaty).Span(4)});
    s.Row({text(13, &R::P13, "FGmina").Completes(LookupSource::Gminy).Span(4),
           text(14, &R::P14, "FUlica").Completes(LookupSource::Ulice).Span(4),
           text(15, &R::P15, "FPosesja").MaxLen(shortLength).Span(2),
           text(16, &R::P16, "FLokal").MaxLen(shortLength).Span(2)});
    s.Row({text(17, &R::P17, "FMiasto").Completes(LookupSource::Miasta).Span(5),
           text(18, &R::P18, "FKodPoczt").MaxLen(shortLength).Span(3),
           text(19, &R::P19, "FPoczta").Completes(LookupSource::Poczty).Span(4)});
}

} // namespace vat7texts

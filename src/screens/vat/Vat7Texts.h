#pragma once

// The texts of the VAT-7 paper form that both editions' screens show (kept beside the
// record, where the report pages read them too), and the address block they share.

#include "records/vat/Vat7FormTexts.h"
#include "screens/ScreenDescription.h"

namespace vat7texts {

// Positions 10 to 19, the address of the seat or residence. shortLength: the most
// characters of the house and flat numbers and the postal code (0: no limit).
template <class R> void Address(SectionDescription<R>& s, int shortLength) {
    using C = ScreenCells<R>;
    auto text = [](int pole, const char* caption, QString R::*member, const char* name) {
        return C::Text(pole, QString::fromUtf8(caption), member).Named(QString::fromLatin1(name));
    };
    s.Row({text(10, "Kraj", &R::P10, "FKraj").Completes(LookupSource::Kraje).Span(3),
           text(11, "Województwo", &R::P11, "FWojew").Completes(LookupSource::Wojew).Span(5),
           text(12, "Powiat", &R::P12, "FPowiat").Completes(LookupSource::Powiaty).Span(4)});
    s.Row({text(13, "Gmina", &R::P13, "FGmina").Completes(LookupSource::Gminy).Span(4),
           text(14, "Ulica", &R::P14, "FUlica").Completes(LookupSource::Ulice).Span(4),
           text(15, "Nr domu", &R::P15, "FPosesja").MaxLen(shortLength).Span(2),
           text(16, "Nr lokalu", &R::P16, "FLokal").MaxLen(shortLength).Span(2)});
    s.Row({text(17, "Miejscowość", &R::P17, "FMiasto").Completes(LookupSource::Miasta).Span(5),
           text(18, "Kod pocztowy", &R::P18, "FKodPoczt").MaxLen(shortLength).Span(3),
           text(19, "Poczta", &R::P19, "FPoczta").Completes(LookupSource::Poczty).Span(4)});
}

} // namespace vat7texts

#pragma once

// The captions of the VAT-UE form.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr TCaptionTable<17> VatUECaptions = {{
    {6, 0, "Urząd skarbowy, do którego adresowana jest informacja"},
    {7, 1, vatcaption::NieOsobaFizyczna},
    {7, 2, vatcaption::OsobaFizyczna},
    {8, 0, vatcaption::Nazwa},
    {9, 0, vatcaption::Kraj},
    {10, 0, vatcaption::Wojewodztwo},
    {11, 0, vatcaption::Powiat},
    {12, 0, vatcaption::Gmina},
    {13, 0, vatcaption::Ulica},
    {14, 0, vatcaption::NrDomu},
    {15, 0, vatcaption::NrLokalu},
    {16, 0, vatcaption::Miejscowosc},
    {17, 0, vatcaption::KodPocztowy},
    {18, 0, vatcaption::Poczta},
    {21, 0, vatcaption::Imie},
    {22, 0, vatcaption::Nazwisko},
    {23, 0, vatcaption::Telefon},
}};
static_assert(CaptionsOrdered(VatUECaptions));

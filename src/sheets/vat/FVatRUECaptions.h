#pragma once

// The captions of the VAT-R/UE form, edition 1.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr TCaptionTable<15> VatRUECaptions = {{
    {1, 0, common::Nip},
    {2, 0, vatcaption::RodzajZaznaczyc},
    {2, 1, common::NieOsobaFizyczna},
    {2, 2, common::OsobaFizyczna},
    {3, 0, common::Nazwa},
    {4, 1, "1. wewnątrzwspólnotowa dostawa towarów"},
    {4, 2, "2. wewnątrzwspólnotowe nabycie towarów przez podatnika czynnego"},
    {4, 3, "3. wewnątrzwspólnotowe nabycie towarów przez podatnika zwolnionego lub osobę prawną"},
    {4, 4, "4. nabycie usług, o których mowa w art. 28 ustawy"},
    {6, 1, "1. zakończenie wewnątrzwspólnotowych dostaw towarów"},
    {6, 2, "2. zakończenie wewnątrzwspólnotowych nabyć towarów"},
    {6, 3, "3. zakończenie nabywania usług, o których mowa w art. 28 ustawy"},
    {6, 4, "4. rezygnacja z opodatkowania wewnątrzwspólnotowego nabycia towarów"},
    {8, 1, common::Tak1},
    {8, 2, common::Nie2},
}};
static_assert(CaptionsOrdered(VatRUECaptions));

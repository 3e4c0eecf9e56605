#pragma once

// The captions of the VAT-7 form, edition 9.

#include "sheets/vat/Vat7HeadCaptions.h"

inline constexpr auto Vat7_9Captions = Vat7EditionCaptions(TCaptionTable<15>{{
    {57, 0, "w terminie 60 dni"},
    {58, 0, "w terminie 180 dni"},
    {64, 0, vatcaption::WniosekZwrot},
    {64, 1, common::Tak1},
    {64, 2, common::Nie2},
    {65, 0, vatcaption::WniosekPrzyspieszenie},
    {65, 1, common::Tak1},
    {65, 2, common::Nie2},
    {66, 0, common::Imie},
    {67, 0, common::Nazwisko},
    {68, 0, vatcaption::Podpis},
    {69, 0, vatcaption::Telefon},
    {71, 0, common::UwagiUrzedu},
    {72, 0, common::IdentyfikatorPrzyjmujacego},
    {73, 0, common::PodpisPrzyjmujacego},
}});
static_assert(CaptionsOrdered(Vat7_9Captions));

#pragma once

// The captions of the VAT-7 form, edition 9.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

inline constexpr TCaptionTable<36> Vat7_9Captions = {{
    {1, 0, vatcaption::Nip},
    {2, 0, vatcaption::NrDokumentu},
    {3, 0, vatcaption::Status},
    {4, 0, vatcaption::Miesiac},
    {5, 0, vatcaption::Rok},
    {6, 0, vatcaption::Urzad},
    {7, 1, vatcaption::Zlozenie},
    {7, 2, vatcaption::Korekta},
    {8, 1, vatcaption::NieOsobaFizyczna},
    {8, 2, vatcaption::OsobaFizyczna},
    {9, 0, vatcaption::Nazwa},
    {10, 0, vatcaption::Kraj},
    {11, 0, vatcaption::Wojewodztwo},
    {12, 0, vatcaption::Powiat},
    {13, 0, vatcaption::Gmina},
    {14, 0, vatcaption::Ulica},
    {15, 0, vatcaption::NrDomu},
    {16, 0, vatcaption::NrLokalu},
    {17, 0, vatcaption::Miejscowosc},
    {18, 0, vatcaption::KodPocztowy},
    {19, 0, vatcaption::Poczta},
    {57, 0, "w terminie 60 dni"},
    {58, 0, "w terminie 180 dni"},
    {64, 0, vatcaption::WniosekZwrot},
    {64, 1, vatcaption::Tak},
    {64, 2, vatcaption::Nie},
    {65, 0, vatcaption::WniosekPrzyspieszenie},
    {65, 1, vatcaption::Tak},
    {65, 2, vatcaption::Nie},
    {66, 0, vatcaption::Imie},
    {67, 0, vatcaption::Nazwisko},
    {68, 0, vatcaption::Podpis},
    {69, 0, vatcaption::Telefon},
    {71, 0, vatcaption::Uwagi},
    {72, 0, vatcaption::Identyfikator},
    {73, 0, vatcaption::PodpisPrzyjmujacego},
}};
static_assert(CaptionsOrdered(Vat7_9Captions));

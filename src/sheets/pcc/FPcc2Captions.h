#pragma once

// The captions of the PCC-2 form, edition 1, as the entry screen and the report page both
// show them.

#include "sheets/SheetCaptions.h"
#include "sheets/pcc/PccCaptions.h"

inline constexpr TCaptionTable<28> Pcc2Captions = {{
    {4, 0, "Od dnia"},
    {5, 0, "Do dnia"},
    {6, 0, pcccaption::Urzad},
    {8, 0, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
    {11, 0, pcccaption::Wojewodztwo},
    {12, 0, pcccaption::Powiat},
    {13, 0, pcccaption::Gmina},
    {14, 0, pcccaption::Ulica},
    {15, 0, pcccaption::NrDomu},
    {16, 0, pcccaption::NrLokalu},
    {17, 0, pcccaption::Miejscowosc},
    {18, 0, pcccaption::KodPocztowy},
    {19, 0, pcccaption::Poczta},
    {20, 0, pcccaption::Wojewodztwo},
    {21, 0, pcccaption::Powiat},
    {22, 0, pcccaption::Gmina},
    {23, 0, pcccaption::Ulica},
    {24, 0, pcccaption::NrDomu},
    {25, 0, pcccaption::NrLokalu},
    {26, 0, pcccaption::Miejscowosc},
    {27, 0, pcccaption::KodPocztowy},
    {28, 0, pcccaption::Poczta},
    {29, 0, "Kwota pobranego podatku"},
    {30, 0, "Wynagrodzenie płatnika z tytułu poboru podatku"},
    {31, 0, "Kwota do zapłaty (poz. 29 - poz. 30)"},
    {32, 0, pcccaption::Imie},
    {33, 0, pcccaption::Nazwisko},
    {34, 0, pcccaption::DataWypelnienia},
}};
static_assert(CaptionsOrdered(Pcc2Captions));

#pragma once

// The captions of the PCC-2 form, edition 1, as the entry screen and the report page both
// show them.

#include "sheets/SheetCaptions.h"
#include "sheets/pcc/PccCaptions.h"

inline constexpr TCaptionTable<28> Pcc2Captions = {{
    {4, 0, "Od dnia"},
    {5, 0, "Do dnia"},
    {6, 0, common::Urzad},
    {8, 0, common::NazwaLubNazwisko},
    {11, 0, address::Wojewodztwo},
    {12, 0, address::Powiat},
    {13, 0, address::Gmina},
    {14, 0, address::Ulica},
    {15, 0, address::NrDomu},
    {16, 0, address::NrLokalu},
    {17, 0, address::Miejscowosc},
    {18, 0, address::KodPocztowy},
    {19, 0, address::Poczta},
    {20, 0, address::Wojewodztwo},
    {21, 0, address::Powiat},
    {22, 0, address::Gmina},
    {23, 0, address::Ulica},
    {24, 0, address::NrDomu},
    {25, 0, address::NrLokalu},
    {26, 0, address::Miejscowosc},
    {27, 0, address::KodPocztowy},
    {28, 0, address::Poczta},
    {29, 0, "Kwota pobranego podatku"},
    {30, 0, "Wynagrodzenie płatnika z tytułu poboru podatku"},
    {31, 0, "Kwota do zapłaty (poz. 29 - poz. 30)"},
    {32, 0, common::Imie},
    {33, 0, common::Nazwisko},
    {34, 0, pcccaption::DataWypelnienia},
}};
static_assert(CaptionsOrdered(Pcc2Captions));

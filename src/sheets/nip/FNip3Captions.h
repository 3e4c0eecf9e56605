#pragma once

// The captions of the NIP-3 form, edition 3, that its entry screen and its report pages show
// alike. The purpose section (4 to 7), the addresses and the bank account take theirs from
// the edition-3 family's captions.

#include "sheets/SheetCaptions.h"

inline constexpr TCaptionTable<31> Nip3Captions = {{
    {1, 0, "Numer Identyfikacji Podatkowej"},
    {8, 0, "Numer ewidencyjny PESEL"},
    {9, 0, "Nazwisko"},
    {10, 0, "Pierwsze imię"},
    {11, 0, "Drugie imię"},
    {12, 0, "Imię ojca"},
    {13, 0, "Imię matki"},
    {15, 0, "Miejsce (miejscowość) urodzenia"},
    {16, 0, "Płeć (zaznaczyć właściwy kwadrat):"},
    {16, 1, "1. kobieta"},
    {16, 2, "2. mężczyzna"},
    {17, 0, "Nazwisko rodowe (według świadectwa urodzenia)"},
    {18, 0, "Rodzaj dokumentu stwierdzającego tożsamość"},
    {20, 0, "Obywatelstwo (podać wszystkie posiadane obywatelstwa)"},
    {21, 0, "Numery zmienionych poz."},
    {23, 0, "Numery zmienionych poz."},
    {25, 0, "Kraj"},
    {26, 1, "1. podatkowy"},
    {26, 2, "2. ubezpieczeniowy"},
    {27, 0, "Numer"},
    {28, 0, "Kraj"},
    {29, 1, "1. podatkowy"},
    {29, 2, "2. ubezpieczeniowy"},
    {30, 0, "Numer"},
    {61, 0, "Rezygnacja"},
    {62, 0, "NIP-3"},
    {64, 0, "Imię"},
    {65, 0, "Nazwisko"},
    {68, 0, "Numer Identyfikacji Podatkowej"},
    {69, 0, "Nazwa pełna lub imię i nazwisko podmiotu"},
    {71, 0, "Identyfikator przyjmującego formularz"},
}};
static_assert(CaptionsOrdered(Nip3Captions));

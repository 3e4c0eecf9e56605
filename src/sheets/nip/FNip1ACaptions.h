#pragma once

// The captions of the NIP-1/A form, edition 3, that its entry screen and its report pages
// show alike: the declarant and the four registrations. The declarant's closing section
// takes its own from the edition-3 family's captions.

#include "sheets/SheetCaptions.h"

inline constexpr TCaptionTable<39> Nip1ACaptions = {{
    {2, 0, common::Nazwisko},
    {3, 0, common::PierwszeImie},
    {5, 0, "Numer ewidencyjny PESEL"},
    {6, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
    {6, 1, "1. zgłoszenie rejestracji"},
    {6, 2, common::AktualizacjaDanych},
    {6, 3, "3. wyrejestrowanie"},
    {7, 0, "Nazwa organu"},
    {8, 0, "Nazwa rejestru"},
    {10, 0, "Numer w rejestrze"},
    {11, 0, common::NazwaPelna},
    {12, 0, "Nazwa skrócona"},
    {13, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
    {13, 1, "1. zgłoszenie rejestracji"},
    {13, 2, common::AktualizacjaDanych},
    {13, 3, "3. wyrejestrowanie"},
    {14, 0, "Nazwa organu"},
    {15, 0, "Nazwa rejestru"},
    {17, 0, "Numer w rejestrze"},
    {18, 0, common::NazwaPelna},
    {19, 0, "Nazwa skrócona"},
    {20, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
    {20, 1, "1. zgłoszenie rejestracji"},
    {20, 2, common::AktualizacjaDanych},
    {20, 3, "3. wyrejestrowanie"},
    {21, 0, "Nazwa organu"},
    {22, 0, "Nazwa rejestru"},
    {24, 0, "Numer w rejestrze"},
    {25, 0, common::NazwaPelna},
    {26, 0, "Nazwa skrócona"},
    {27, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
    {27, 1, "1. zgłoszenie rejestracji"},
    {27, 2, common::AktualizacjaDanych},
    {27, 3, "3. wyrejestrowanie"},
    {28, 0, "Nazwa organu"},
    {29, 0, "Nazwa rejestru"},
    {31, 0, "Numer w rejestrze"},
    {32, 0, common::NazwaPelna},
    {33, 0, "Nazwa skrócona"},
}};
static_assert(CaptionsOrdered(Nip1ACaptions));

#pragma once

// The captions of the NIP-2 form, edition 3, that its entry screen and its report pages show
// alike. The addresses and the accounts' bank, number and holder take theirs from the
// edition-3 family's captions.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"

inline constexpr TCaptionTable<75> Nip2Captions = JoinedCaptions(
    TCaptionTable<58>{{
        {4, 1, nip3edcaptions::Identifying},
        {4, 2, nip3edcaptions::Updating},
        {5, 0, common::Naczelnik},
        {6, 1, common::Nie1},
        {6, 2, common::Tak2},
        {8, 0, common::NazwaPelna},
        {9, 0, "Nazwa skrócona"},
        {12, 0, "Nazwa rejestru"},
        {14, 0, "Numer w rejestrze"},
        {27, 0, "Rodzaj daty (zaznaczyć właściwy kwadrat):"},
        {27, 1, "1. rozpoczęcie działalności"},
        {27, 2, "2. ustanie bytu prawnego (w tym także likwidacja związana z wyrejestrowaniem)"},
        {30, 0, "Podstawowa forma prawna (zaznaczyć właściwy kwadrat):"},
        {30, 1, "1. osoba prawna"},
        {32, 0, "Kod"},
        {33, 0, "Bilans (zaznaczyć właściwy kwadrat):"},
        {34, 0,
         "Status szczególny (we właściwe kwadraty należy wpisać znak \"+\", a w przypadku utraty statusu "
         "znak \"-\"):"},
        {34, 1, "1. bank lub inna instytucja finansowa"},
        {34, 2, "2. zagraniczne przedsiębiorstwo drobnej wytwórczości"},
        {34, 3, "3. zakład pracy chronionej"},
        {34, 4, "4. spółka z udziałem kapitału zagranicznego"},
        {34, 5, "5. jednoosobowa spółka Skarbu Państwa (samorządu terytorialnego)"},
        {34, 6,
         "6. spółka prawa handlowego, w której udział Skarbu Państwa, przedsiębiorstw państwowych, "
         "spółdzielni i jednostek samorządu terytorialnego nie przekracza 50%"},
        {34, 7, "7. zakład aktywności zawodowej"},
        {35, 0, "Kraj"},
        {36, 0, "Cel:"},
        {36, 1, "1. podatkowy"},
        {36, 2, "2. ubezpieczeniowy"},
        {37, 0, "Numer"},
        {38, 0, "Kraj"},
        {39, 0, "Cel:"},
        {39, 1, "1. podatkowy"},
        {39, 2, "2. ubezpieczeniowy"},
        {40, 0, "Numer"},
        {41, 0, "Rodzaj przeważającej działalności"},
        {42, 0, "Kod PKD"},
        {43, 0, "Kod EKD"},
        {44, 0, "Kod KGN"},
        {49, 0, "Likwidacja rachunku"},
        {53, 0, "Likwidacja rachunku"},
        {57, 0, "Likwidacja rachunku"},
        {58, 0, "Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
        {58, 1, "1. księgi rachunkowe"},
        {58, 3, "3. inne ewidencje"},
        {58, 4, "4. nie jest prowadzona"},
        {59, 0, "Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
        {59, 1, "1. w biurze rachunkowym lub przez inny podmiot"},
        {59, 2, "2. we własnym zakresie"},
        {60, 0, common::Nip},
        {61, 0, "Nazwa pełna* / Nazwisko i imię**"},
        {113, 0, common::NazwaPelna},
        {114, 0, "Nazwa skrócona"},
        {115, 0, common::Nip},
        {133, 0, "NIP-2/A"},
        {134, 0, "NIP-B"},
        {136, 0, "NIP-D"},
        {137, 0, common::Imie},
        {138, 0, common::Nazwisko},
    }},
    ShiftedCaptions(nipcaption::OrganisationalForm, 29), ShiftedCaptions(nipcaption::AddressReason, 74),
    ShiftedCaptions(nipcaption::AddressReason, 87), ShiftedCaptions(nipcaption::AddressReason, 100),
    ShiftedCaptions(nipcaption::Register, 117));
static_assert(CaptionsOrdered(Nip2Captions));

#pragma once

// The captions of the NIP-1 form, edition 3, that its entry screen and its report pages show
// alike. The NIP and the identification data (1, 8 to 20), the purpose section (4 to 7), the
// addresses and the bank accounts take theirs from the edition-3 family's captions.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"

// The positions after the identification data.
inline constexpr TCaptionTable<54> Nip1LaterCaptions =
    JoinedCaptions(TCaptionTable<45>{{
                       {21, 0, "Kraj"},
                       {22, 1, "1. podatkowy"},
                       {22, 2, "2. ubezpieczeniowy"},
                       {23, 0, "Numer"},
                       {24, 0, "Kraj"},
                       {25, 1, "1. podatkowy"},
                       {25, 2, "2. ubezpieczeniowy"},
                       {26, 0, "Numer"},
                       {39, 1, nip3edcaptions::CorrespondenceBelow},
                       {55, 0, "Rezygnacja"},
                       {56, 0, "Rodzaj daty (zaznaczyć właściwy kwadrat):"},
                       {56, 1, "1. data rozpoczęcia działalności"},
                       {56, 2, "2. data zawieszenia działalności"},
                       {56, 3, "3. data wznowienia działalności"},
                       {58, 0, "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)"},
                       {59, 0, "Rodzaj przeważającej działalności"},
                       {60, 0, "Kod PKD"},
                       {61, 0, "Kod EKD"},
                       {62, 0, "Kod KGN"},
                       {63, 2, "2. nie prowadzi zakładu pracy chronionej"},
                       {63, 3, "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości"},
                       {68, 0, "Likwidacja rachunku"},
                       {72, 0, "Likwidacja rachunku"},
                       {76, 0, "Likwidacja rachunku"},
                       {80, 0, "Likwidacja rachunku"},
                       {81, 0, "Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
                       {81, 1, "1. księgi rachunkowe"},
                       {81, 2, "2. podatkowa księga przychodów i rozchodów"},
                       {81, 3, "3. inne ewidencje"},
                       {81, 4, "4. nie jest prowadzona"},
                       {82, 0, "Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
                       {82, 1, "1. w biurze rachunkowym lub przez inny podmiot"},
                       {82, 2, "2. we własnym zakresie"},
                       {83, 0, common::Nip},
                       {84, 0, "Nazwa pełna* / Nazwisko i imię**"},
                       {101, 0, common::NazwaPelna},
                       {102, 0, "Nazwa skrócona"},
                       {103, 1, nip3edcaptions::CorrespondenceBelow},
                       {142, 0, "NIP-1/A"},
                       {143, 0, "NIP-B"},
                       {144, 0, "NIP-C lub lista, o której mowa w części C.9"},
                       {145, 0, common::Imie},
                       {146, 0, common::Nazwisko},
                       {150, 0, common::IdentyfikatorPrzyjmujacego},
                       {156, 0, "Podpis rejestrującego formularz w systemie"},
                   }},
                   ShiftedCaptions(nipcaption::Register, 97), ShiftedCaptions(nipcaption::AddressReason, 116),
                   ShiftedCaptions(nipcaption::AddressReason, 129));

inline constexpr TCaptionTable<68> Nip1Captions = JoinedCaptions(nip3edcaptions::Person, Nip1LaterCaptions);
static_assert(CaptionsOrdered(Nip1Captions));

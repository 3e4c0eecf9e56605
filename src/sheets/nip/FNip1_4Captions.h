#pragma once

// The captions of the NIP-1 form, edition 4, that its entry screen and its report pages
// print alike: the person's positions it shares with NIP-3, and its own sections' captions,
// bank accounts and addresses.

#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"

inline constexpr auto Nip1_4Captions = JoinedCaptions(
    nip4::PersonCaptions(), nip4::BankAccountCaptions(63), nip4::BankAccountCaptions(68),
    nip4::BankAccountCaptions(73), AddressCaptions(82), AddressCaptions(100), AddressCaptions(111),
    ShiftedCaptions(nipcaption::AddressReason, 110),
    std::to_array<TSheetCaption>({
        {59, 0, "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)"},
        {61, 0, "Kod PKD"},
        {62, 0, "Status szczególny prowadzonej działalności (zaznaczyć właściwe kwadraty):"},
        {62, 1, "1. prowadzi zakład pracy chronionej"},
        {62, 2, "2. nie prowadzi zakładu pracy chronionej"},
        {62, 3, "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości"},
        {72, 0, "Likwidacja rachunku"},
        {77, 0, "Likwidacja rachunku"},
        {78, 0, "Rodzaj prowadzonej dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
        {78, 1, "1. księgi rachunkowe"},
        {78, 2, "2. podatkowa księga przychodów i rozchodów"},
        {78, 3, "3. inne ewidencje"},
        {78, 4, "4. nie jest prowadzona"},
        {79, 0, "Prowadzenie dokumentacji rachunkowej (zaznaczyć właściwy kwadrat):"},
        {79, 1, "1. w biurze rachunkowym lub przez inny podmiot"},
        {79, 2, "2. we własnym zakresie"},
        {80, 0, "NIP"},
        {81, 0, "Nazwa pełna* / Nazwisko i imię**"},
        {92, 0, "Nazwa organu prowadzącego ewidencję lub rejestr"},
        {93, 0, "Nazwa ewidencji lub rejestru"},
        {95, 0, "Numer w ewidencji lub w rejestrze"},
        {96, 0, "Nazwa pełna (firma przedsiębiorcy)"},
        {97, 0, "Nazwa skrócona"},
        {121, 0, "Określenie opisowe adresu nietypowego"},
        {122, 0, "NIP-B"},
        {123, 0, "NIP-C lub lista, o której mowa w części C.5.2"},
        {124, 0, "Dołączone dokumenty (zaznaczyć właściwe kwadraty):"},
        {125, 0, common::Imie},
        {126, 0, common::Nazwisko},
        {127, 0, "NIP"},
        {128, 0, "Adres do korespondencji"},
        {130, 0,
         "Podpis (i pieczątka) składającego / osoby reprezentującej składającego (niepotrzebne skreślić)."},
        {132, 0, common::IdentyfikatorPrzyjmujacego},
        {133, 0, common::PodpisPrzyjmujacego},
        {134, 0, "Data rejestracji w systemie (dzień - miesiąc - rok)"},
        {136, 0, "Podpis rejestrującego formularz w systemie"},
    }));
static_assert(CaptionsOrdered(Nip1_4Captions));

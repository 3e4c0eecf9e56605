#pragma once

// The captions of the NIP-1 form, edition 3, as its report pages print them, and as its entry
// screen words the ones it words otherwise. The NIP, the purpose section, the identification
// data, the foreign numbers, the addresses, the bank accounts and the office's frames take
// theirs from the edition-3 family's captions.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/FNip1Wsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nip1 {

using nip3edcaptions::AccountCaptions;
using nip3edcaptions::AddressCaptions;

// The positions of the form that no other form of the family prints alike.
inline constexpr TCaptionTable<25> Own = {{
    {39, 1, nip3edcaptions::CorrespondenceBelow},
    {56, 0, "Rodzaj daty (zaznaczyć właściwy kwadrat):"},
    {56, 1, "1. data rozpoczęcia działalności"},
    {56, 2, "2. data zawieszenia działalności"},
    {56, 3, "3. data wznowienia działalności"},
    {57, 0, "Data (dzień - miesiąc - rok)"},
    {58, 0, "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)"},
    {59, 0, "Rodzaj przeważającej działalności"},
    {60, 0, "Kod PKD"},
    {61, 0, "Kod EKD"},
    {62, 0, "Kod KGN"},
    {63, 0, "Status (zaznaczyć właściwy kwadrat):"},
    {63, 1, "1. prowadzi zakład pracy chronionej"},
    {63, 2, "2. nie prowadzi zakładu pracy chronionej"},
    {63, 3, "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości"},
    {64, 1,
     "Kwadrat należy zaznaczyć w przypadku, gdy zwrot podatku ma być dokonywany na rachunek wskazany pod "
     "nr 1."},
    {83, 0, common::Nip},
    {84, 0, "Nazwa pełna* / Nazwisko i imię**"},
    {99, 0, "Data rejestracji (dzień - miesiąc - rok)"},
    {101, 0, common::NazwaPelna},
    {102, 0, "Nazwa skrócona"},
    {103, 1, nip3edcaptions::CorrespondenceBelow},
    {142, 0, "NIP-1/A"},
    {143, 0, "NIP-B"},
    {144, 0, "NIP-C lub lista, o której mowa w części C.9"},
}};

} // namespace nip1

inline constexpr auto Nip1Captions = RewordedCaptions(
    JoinedCaptions(
        nip3edcaptions::Person, nip3edcaptions::Purpose, nip3edcaptions::ForeignNumber(21),
        nip3edcaptions::ForeignNumber(24), nip1::AddressCaptions(27), nip1::AddressCaptions(40),
        nip1::AccountCaptions(52), nip1::AccountCaptions(65), nip1::AccountCaptions(69),
        nip1::AccountCaptions(73), nip1::AccountCaptions(77), nip1::AddressCaptions(85),
        ShiftedCaptions(nipcaption::Register, 97), ShiftedCaptions(nipcaption::Accounting, 81),
        nip1::AddressCaptions(104), nip3edcaptions::PlaceCaptions(116), nip3edcaptions::PlaceCaptions(129),
        nip3edcaptions::Signer(
            145, nip3edcaptions::FillingDate,
            "Podpis (i pieczątka) składającego / osoby reprezentującej składającego (niepotrzebne skreślić)"),
        nip3edcaptions::OfficeFrames(149), nip1::Own),
    {{55, 0, "Rezygnacja"}});

// The captions as the entry screen words them where it words the form's otherwise.
inline constexpr auto Nip1ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Nip1Captions, nip3edcaptions::PersonOnScreen),
                     {
                         {57, 0, "Data"},
                         {63, 0, "Status szczególny prowadzonej działalności (zaznaczyć właściwe kwadraty):"},
                         {63, 1, "1. prowadzi zakład pracy chronionej "},
                         {64, 1,
                          "Kwadrat należy zaznaczyć w przypadku, gdy zwrot podatku ma być dokonywany\nna "
                          "rachunek wskazany pod "
                          "nr 1."},
                         {99, 0, "Data rejestracji"},
                         {147, 0, "Data wypełnienia zgłoszenia"},
                         {148, 0, "Podpis (pieczątka) składającego / osoby reprezentującej składającego"},
                         {149, 0, nip3edcaptions::OfficeNotesOnScreen},
                     });

// The headings of the form's parts, and the screen's words for those it words otherwise.
inline constexpr auto Nip1_3Headings = std::to_array<TSheetHeading>({
    {"A.", "CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA"},
    {"B.", "DANE SKŁADAJĄCEGO"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH"},
    {"B.3.", "ADRES MIEJSCA ZAMELDOWANIA"},
    {"B.4.", "ADRES MIEJSCA ZAMIESZKANIA"},
    {"B.5.", "OSOBISTY RACHUNEK BANKOWY"},
    {"C.", "DANE DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI GOSPODARCZEJ"},
    {"C.1.", "DATY DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI"},
    {"C.2.", "NUMER IDENTYFIKACYJNY REGON"},
    {"C.3.", "RODZAJ DZIAŁALNOŚCI"},
    {"C.4.", "INFORMACJA O STATUSIE SZCZEGÓLNYM PROWADZONEJ DZIAŁALNOŚCI"},
    {"C.5.", "RACHUNKI BANKOWE ZWIĄZANE Z PROWADZONĄ DZIAŁALNOŚCIĄ GOSPODARCZĄ"},
    {"C.6.", "RODZAJ PROWADZONEJ DOKUMENTACJI RACHUNKOWEJ I MIEJSCE JEJ",
     "INFORMACJE O DOKUMENTACJI RACHUNKOWEJ"},
    {"C.6.1.", "PROWADZENIE DOKUMENTACJI RACHUNKOWEJ"},
    {"C.6.2.", "BIURO RACHUNKOWE"},
    {"C.6.3.", "ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ"},
    {"C.7.", "DANE DOTYCZĄCE REJESTRACJI W ORGANIE PROWADZĄCYM REJESTR LUB", "INFORMACJE O REJESTRACJI"},
    {"C.7.1.", "ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ"},
    {"C.7.2.", "NAZWY Z DOKUMENTU REJESTRACJI"},
    {"C.8.", "ADRES SIEDZIBY"},
    {"C.9.", "ADRESY MIEJSC PROWADZENIA DZIAŁALNOŚCI"},
    {"D.", "INFORMACJA O ZAŁĄCZNIKACH"},
    {"E.", "OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ",
     "OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO"},
    {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
});

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto Nip1_3Texts =
    JoinedTexts(nip3edcaptions::Texts,
                TTextTable<4>{{
                    {"symbol", "NIP-1"},
                    {"title",
                     "ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE OSOBY FIZYCZNEJ\n"
                     "PROWADZĄCEJ JEDNOOSOBOWO DZIAŁALNOŚĆ GOSPODARCZĄ",
                     "NIP-1\nZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE\nosoby fizycznej "
                     "prowadzącej jednoosobowo działalność gospodarczą"},
                    {"basis", "Składający: Osoba fizyczna prowadząca jednoosobowo działalność gospodarczą.\n"
                              "Miejsce składania: Urząd skarbowy według miejsca zamieszkania składającego."},
                    {"reference", "Min.Fin. 2814/IB"},
                }});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip1Boxes[] = {{4, 148},  {6, 150},  {16, 152}, {22, 154},  {25, 156}, {56, 158},
                                           {63, 161}, {81, 164}, {82, 168}, {116, 170}, {129, 172}};
inline constexpr NipSheet Nip1Sheet{
    .Form = {Nip1Wsp, Nip1Captions, Nip1ScreenCaptions, Nip1_3Headings, Nip1_3Texts},
    .Boxes = Nip1Boxes,
    .Version = "3"};

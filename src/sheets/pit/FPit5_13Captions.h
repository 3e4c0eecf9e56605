#pragma once

// The captions of the PIT-5 form, edition 13, as its report pages print them (page 1 is
// edition 14's), and the headings of its parts. The screen names the NIP and REGON of the
// businesses, the rules of part L and the amount raising the base in short, and words most
// rows of the tax in its own way: those are its screen variant.

#include "FPit5Wsp.h"
#include "FPit5_14Captions.h"

namespace pit5_13 {

// A business of part L from its kind (position 0 here): its NIP and REGON, then the business
// in the zone, the amount raising the base after it.
inline constexpr auto ZoneRow = JoinedCaptions(TCaptionTable<5>{{
                                                   {0, 0, pitcaption::RodzajDzialalnosci},
                                                   {1, 0, common::Nip},
                                                   {2, 0, pitcaption::Regon},
                                                   {8, 0, "Zasady prowadzenia działalności gospodarczej"},
                                                   {15, 0, pitcaption::Zwiekszajaca},
                                               }},
                                               ShiftedCaptions(pitcaption::ZoneBusiness, 3));

} // namespace pit5_13

inline constexpr auto Pit5_13Captions = JoinedCaptions(
    RewordedCaptions(pitcaption::Head, {{2, 0, common::NumerDokumentu}}), pitcaption::Taxpayer,
    pitcaption::Pit5Sources, pitcaption::Pit5Signed(133),
    TCaptionTable<35>{{
        // clang-format off
        {34, 0, "Składki na ubezpieczenia społeczne"}, {35, 0, "Inne odliczenia od dochodu"},
        {36, 0, "Wydatki mieszkaniowe poniesione w latach ubiegłych"}, {37, 0, pitcaption::PodajRodzaj},
        {38, 0, "Wydatki mieszkaniowe poniesione w roku podatkowym"}, {39, 0, pitcaption::PodajRodzaj},
        {40, 0, "Kwota odliczeń"}, {41, 0, "Dodatkowa obniżka dochodu z tytułu wydatków inwestycyjnych"},
        {42, 0, "Premia inwestycyjna"},
        {43, 0, "Dochód z działalności prowadzonej na terenie specjalnej strefy ekonomicznej"},
        {44, 0, "Dochód po odliczeniach (poz. 33 - poz. 34 - poz. 35 - poz. 36 - poz. 38 - poz. 40 do 43)"},
        {45, 0, "Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"},
        {46, 0, pitcaption::PodstawaZlote}, {47, 0, "Podatek obliczony według skali"},
        {48, 0, "Składki na ubezpieczenie zdrowotne"}, {49, 0, "Ulgi inwestycyjne przyznane przed 1992 r."},
        {50, 0, "Ulgi z tytułu szkolenia uczniów lub pracowników"}, {51, 0, pitcaption::PodajRodzaj},
        {52, 0, "Inne odliczenia od podatku"}, {53, 0, pitcaption::PodatekPoOdliczeniach},
        {54, 0, "Zaliczki należne za poprzednie miesiące"}, {55, 0, pitcaption::ZaliczkaGrosze},
        {56, 0, "Zaliczki należne od początku roku"}, {57, 0, pitcaption::NumeryDecyzji},
        {58, 0, pitcaption::DatyDecyzji}, {59, 0, "Kwota ograniczenia wynikająca z decyzji"},
        {60, 0, "Kwota ograniczenia zrealizowana w poprzednich miesiącach"},
        {61, 0, "Kwota ograniczenia zrealizowana w niniejszej deklaracji"},
        {62, 0, pitcaption::ZaliczkaPoOgraniczeniu},
        {63, 0, "Zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego"},
        {64, 0, pitcaption::KwotaDoZaplaty}, {65, 0, "Odsetki od wydatków na nabycie składników majątku, według ustawy"}, {130, 0, pitcaption::Pit5A},
        {131, 0, pitcaption::Pit5X}, {132, 0, pitcaption::Remanent},
        // clang-format on
    }},
    ShiftedCaptions(pitcaption::NumberedBusiness, 66), ShiftedCaptions(pitcaption::NumberedBusiness, 75),
    ShiftedCaptions(pit5_13::ZoneRow, 84), ShiftedCaptions(pit5_13::ZoneRow, 100),
    ShiftedCaptions(pitcaption::Rental, 116), ShiftedCaptions(pitcaption::Rental, 123));

inline constexpr TCaptionTable<Pit5_13Captions.size()> Pit5_13ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Pit5_13Captions, pitcaption::Pit5SourcesOnScreen),
                     {{1, 0, "NIP"},
                      // clang-format off
                      {33, 0, "Dochód po odliczeniu dochodu zwolnionego i strat"},
                      {34, 0, "Składki na ubezpieczenia społeczne odliczone od dochodu"},
                      {36, 0, "Wydatki poniesione w latach ubiegłych, nieodliczone"},
                      {40, 0, "Inne odliczenia"},
                      {41, 0, "Dodatkowe zmniejszenie z tytułu wydatków inwestycyjnych"},
                      {43, 0, "Dochód zwolniony od podatku"}, {44, 0, "Dochód po odliczeniu ulg i zwolnień"},
                      {45, 0, "Kwoty zwiększające podstawę obliczenia podatku lub zmniejszające stratę"},
                      {47, 0, "Podatek od dochodu z poz.46, obliczony według skali"},
                      {48, 0, "Składka na ubezpieczenie zdrowotne odliczona od początku roku"},
                      {49, 0, "Ulgi inwestycyjne przyznane przed 1992 r., nieodliczone"},
                      {50, 0, "Ulga z tytułu wyszkolenia uczniów"}, {54, 0, common::ZaliczkiPoprzednie},
                      {56, 0, pitcaption::ZaliczkiOdPoczatku}, {59, 0, pitcaption::KwotaZDecyzji},
                      {60, 0, pitcaption::ZrealizowanaWczesniej}, {61, 0, pitcaption::DoZrealizowania},
                      {63, 0, pitcaption::Remanentowy},
                      {66, 0, "NIP"}, {67, 0, "REGON"}, {75, 0, "NIP"}, {76, 0, "REGON"}, {85, 0, "NIP"},
                      {86, 0, "REGON"}, {92, 0, pitcaption::Zasady},
                      {99, 0, "Kwota zwiększająca podstawę opodat. / zmniejszająca stratę"}, {101, 0, "NIP"},
                      {102, 0, "REGON"}, {108, 0, pitcaption::Zasady},
                      // clang-format on
                      {115, 0, "Kwota zwiększająca podstawę opodat. / zmniejszająca stratę"}});

// Edition 13's pages head the parts as edition 14's; its screen words them its own way.
inline constexpr auto Pit5_13Headings =
    ScreenWorded(ScreenWorded(Pit5_14Headings, pitcaption::TaxpayerInSmall),
                 {{"C.", "DOCHÓD / STRATA"},
                  {"D.", "DOCHÓD PO ODLICZENIU DOCHODU ZWOLNIONEGO I STRAT"},
                  {"E.", "ODLICZENIA OD DOCHODU"},
                  {"E.3.", "INNE ODLICZENIA"},
                  {"F.", "ULGI INWESTYCYJNE"},
                  {"H.", "DOCHÓD PO ODLICZENIACH"},
                  {"L.1.", "DZIAŁALNOŚĆ W SPECJALNEJ STREFIE EKONOMICZNEJ"},
                  {"L.2.", "DZIAŁALNOŚĆ W SPECJALNEJ STREFIE EKONOMICZNEJ"}});

// Its screen heads the costs' column in full, names the health insurance in full and titles
// the taxpayer's tab.
inline constexpr auto Pit5_13Texts = JoinedTexts(
    RewordedTexts(Pit5_14Texts, {{"C.costs", pitcaption::KosztyUzyskania, pitcaption::KosztyPrzychodow},
                                 {"health", pitcaption::SkladkaPowszechna}}),
    TTextTable<1>{{{"tab.taxpayer", "Dane podatnika"}}});

// Every amount with its grosze, the base and the advance of the month too.
inline constexpr TAmountFormats Pit5_13Formats{};

// The sheet of edition 13, an older form at its own points.
inline constexpr Pit5Sheet Pit5_13Sheet{
    {Pit5Wsp, Pit5_13Captions, Pit5_13ScreenCaptions, Pit5_13Headings, Pit5_13Texts},
    Pit5_13Formats,
    nullptr,
    "13",
    true,
    true,
    133};

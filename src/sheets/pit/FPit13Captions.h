#pragma once

// The captions of the PIT-13 form as its report pages print them, the entry screen wording
// the NIP, the rows of the income, the advance and the amount to pay otherwise.

#include "FPit13Wsp.h"
#include "Pit8ASheet.h"
#include "PitCaptions.h"

inline constexpr auto Pit13Captions = JoinedCaptions(
    TCaptionTable<9>{{
        // clang-format off
        {1, 0, common::Nip}, {2, 0, common::NrDokumentu}, {3, 0, common::Status}, {4, 0, common::Miesiac},
        {5, 0, common::Rok}, {6, 0, common::Urzad}, {7, 0, common::Nazwisko}, {8, 0, common::PierwszeImie},
        {9, 0, pitcaption::DataUrodzenia},
        // clang-format on
    }},
    AddressCaptions(10),
    // The rows of part C, each captioned at its revenue, and the sums.
    TCaptionTable<15>{{
        // clang-format off
        {20, 0, "1. Odpłatne zbycie udziałów w spółkach, akcji, obligacji i innych papierów wartościowych"},
        {23, 0, "2. Objęcie udziałów (akcji) w zamian za wkład niepieniężny"},
        {26, 0, "3. Umorzenie udziałów (akcji) objętych za przedsiębiorstwo"}, {29, 0, "4. Inne przychody"},
        {32, 0, "RAZEM"}, {35, 0, "Podstawa obliczenia podatku (po zaokrągleniu do pełnego złotego)"},
        {36, 0, "Należna zaliczka (po zaokrągleniu do pełnych dziesiątek groszy) - 19% kwoty z poz. 35"},
        {37, 0, pitcaption::NumeryDecyzji}, {38, 0, pitcaption::DatyDecyzji},
        {39, 0, pitcaption::KwotaZDecyzji}, {40, 0, pitcaption::ZrealizowanaWczesniej},
        {41, 0, pitcaption::DoZrealizowania}, {42, 0, "Kwota do zapłaty (poz. 36 - poz. 41)"},
        {43, 0, common::DataWypelnienia}, {44, 0, "Podpis podatnika"},
        // clang-format on
    }},
    OfficeCaptions(45));

// The screen names the sources of income in full, the base misspelt as the screen has
// always shown it.
inline constexpr TCaptionTable<Pit13Captions.size()> Pit13ScreenCaptions = RewordedCaptions(
    Pit13Captions,
    {{1, 0, "NIP"},
     {20, 0,
      "1. Odpłatne zbycie udziałów w spółkach mających osobowość prawną, akcji, obligacji oraz innych "
      "papierów "
      "wartościowych"},
     {23, 0,
      "2. Objęcie udziałów (akcji) w spółkach lub wkładów w spółdzielniach w zamian za wkład niepieniężny w "
      "innej postaci niż przedsiębiorstwo lub jego zorganizowana część"},
     {26, 0,
      "3. Umorzenie udziałów (akcji) objętych w zamian za wkład niepieniężny w postaci przedsiębiorstwa lub "
      "jego zorganizowanej części"},
     {35, 0, "Podstawa obliczenia podatku (po zaokrągleniu do pełnego złotego)"},
     {36, 0, "Należna zaliczka (po zaokrągleniu do pełnych dziesiątek groszy)\n19% kwoty z poz.35."},
     {42, 0, pitcaption::KwotaDoZaplaty}});

inline constexpr THeadingTable<10> Pit13Headings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI", "Miejsce składania deklaracji"},
    {"B.", "DANE PODATNIKA", "Dane podatnika"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES ZAMIESZKANIA", "Adres zamieszkania"},
    {"C.", "USTALENIE DOCHODU", "DOCHODY"},
    {"D.", "OBLICZENIE NALEŻNEJ ZALICZKI"},
    {"E.", "OGRANICZENIE POBORU ZALICZEK",
     "OGRANICZENIE POBORU ZALICZEK NA PODSTAWIE DECYZJI ORGANU PODATKOWEGO (ART.22 § 2A ORDYNACJI "
     "PODATKOWEJ)"},
    {"F.", "OBLICZENIE KWOTY DO ZAPŁATY"},
    {"G.", "OŚWIADCZENIE PODATNIKA"},
    {"H.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};

// The words of the pages beside their positions: the head, the legal basis, the heads of part
// C's columns (the screen's costs on two lines) and the note of part E.
inline constexpr TTextTable<12> Pit13Texts = {{
    {"symbol", "PIT-13"},
    {"title", pitcaption::NaZaliczke},
    {"subtitle", "od dochodów z odpłatnego zbycia udziałów (akcji) i innych papierów wartościowych"},
    {"basis",
     "Podstawa prawna: Art. 44 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
     "fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.).\n"
     "Składający: Podatnicy uzyskujący dochody z odpłatnego zbycia udziałów, akcji i innych papierów "
     "wartościowych.\n"
     "Termin składania: Do 20 dnia każdego miesiąca za miesiąc poprzedni.\n"
     "Miejsce składania: Urząd skarbowy według miejsca zamieszkania podatnika."},
    {"C.sources", pitcaption::ZrodlaPrzychodow},
    {"C.revenue", pitcaption::Przychod},
    {"C.costs", pitcaption::KosztyUzyskania, "Koszty uzyskania\r\nprzychodów"},
    {"C.income", common::Dochod},
    {"E.note",
     "Ograniczenie poboru zaliczek na podstawie decyzji organu podatkowego wydanej na podstawie art. 22 "
     "§ 2a Ordynacji podatkowej."},
    {"tab.identification", common::DaneIdentyfikacyjne},
    {"tab.income", "Dochody, zaliczka"},
    {"tab.tax", "Podatek i oświadczenie podatnika"},
}};

// The form's places are measured from its reference corner, where its frame begins.
inline constexpr Pit8ASheet Pit13_10Sheet{
    {Pit13Wsp, Pit13Captions, Pit13ScreenCaptions, Pit13Headings, Pit13Texts}, WithGrosze, 0, 11, 13, "10"};

#pragma once

// The captions of the NIP-1/A form, edition 3, that its entry screen and its report pages
// show alike: the declarant and the four registrations. The declarant's closing section
// takes its own from the edition-3 family's captions.

#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nip1a {

// A registration from its reason: the reason with its boxes, the register and the names.
inline constexpr auto Registration =
    JoinedCaptions(TCaptionTable<7>{{
                       {0, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
                       {0, 1, "1. zgłoszenie rejestracji"},
                       {0, 2, common::AktualizacjaDanych},
                       {0, 3, "3. wyrejestrowanie"},
                       {3, 0, "Data rejestracji (dzień - miesiąc - rok)"},
                       {5, 0, common::NazwaPelna},
                       {6, 0, "Nazwa skrócona"},
                   }},
                   ShiftedCaptions(nipcaption::Register, 1));

} // namespace nip1a

inline constexpr auto Nip1ACaptions =
    JoinedCaptions(TCaptionTable<5>{{
                       {1, 0, "Numer Identyfikacji Podatkowej 1)"},
                       {2, 0, common::Nazwisko},
                       {3, 0, common::PierwszeImie},
                       {4, 0, "Data urodzenia (dzień - miesiąc - rok)"},
                       {5, 0, "Numer ewidencyjny PESEL"},
                   }},
                   ShiftedCaptions(nip1a::Registration, 6), ShiftedCaptions(nip1a::Registration, 13),
                   ShiftedCaptions(nip1a::Registration, 20), ShiftedCaptions(nip1a::Registration, 27),
                   nip3edcaptions::SignOff(34, "Data wypełnienia informacji (dzień - miesiąc - rok)"));

// The captions as the entry screen words them where it shortens the form's.
inline constexpr auto Nip1AScreenCaptions =
    RewordedCaptions(Nip1ACaptions, {
                                        {1, 0, "NIP"},
                                        {4, 0, "Data urodzenia"},
                                        {9, 0, "Data rejestracji"},
                                        {16, 0, "Data rejestracji"},
                                        {23, 0, "Data rejestracji"},
                                        {30, 0, "Data rejestracji"},
                                        {36, 0, "Data wypełnienia informacji"},
                                    });

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto Nip1ATexts = JoinedTexts(
    nip3edcaptions::Texts,
    TTextTable<4>{{
        {"symbol", "NIP-1/A"},
        {"title", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1\n"
                  "INFORMACJA O REJESTRACJACH DZIAŁALNOŚCI"},
        {"basis", "Załącznik do zgłoszenia NIP-1 składany w przypadku rejestracji działalności w więcej niż "
                  "jednym organie prowadzącym rejestr lub ewidencję."},
        {"reference", "Min.Fin. 2815/IB"},
    }});

// The headings of the form's parts: the filer, the four registrations and the closing.
inline constexpr auto Nip1AHeadings = JoinedHeadings(
    JoinedHeadings(
        THeadingTable<2>{{{"A.", "DANE SKŁADAJĄCEGO", "Dane składającego"},
                          {"B.", "DANE DOTYCZĄCE ZAREJESTROWANEJ DZIAŁALNOŚCI"}}},
        nip3edcaptions::Blocks<4>(THeadingTable<4>{{
            {"", "REJESTRACJA W ORGANIE PROWADZĄCYM REJESTR LUB EWIDENCJĘ",
             "Rejestracja w organie prowadzącym rejestr lub ewidencję"},
            {"", "POWÓD ZGŁOSZENIA INFORMACJI", "Powód zgłoszenia informacji"},
            {"", "ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ", "Organ prowadzący rejestr lub ewidencję"},
            {"", "NAZWY, POD JAKIMI DZIAŁALNOŚĆ ZOSTAŁA ZAREJESTROWANA (ZGODNIE Z DOKUMENTEM REJESTRACJI)",
             "Nazwy, pod jakimi działalność została zarejestrowana (zgodnie z dokumentem rejestracji)"},
        }})),
    THeadingTable<2>{{{"C.", "OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ",
                       nip3edcaptions::DeclarantOnScreen},
                      {"D.", nip3edcaptions::OfficeHeading}}});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip1ABoxes[] = {{6, 38}, {13, 41}, {20, 44}, {27, 47}};
inline constexpr NipSheet Nip1ASheet{
    .Form = {Nip1AWsp, Nip1ACaptions, Nip1AScreenCaptions, Nip1AHeadings, Nip1ATexts},
    .Boxes = Nip1ABoxes,
    .Version = "3"};

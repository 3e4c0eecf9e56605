#pragma once

// The captions of the NIP-1/A form, edition 3, that its entry screen and its report pages
// show alike: the declarant and the four registrations. The declarant's closing section
// takes its own from the edition-3 family's captions.

#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"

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
                       {4, 0, "Data urodzenia (dzień - miesiac - rok)"},
                       {5, 0, "Numer ewidencyjny PESEL"},
                   }},
                   ShiftedCaptions(nip1a::Registration, 6), ShiftedCaptions(nip1a::Registration, 13),
                   ShiftedCaptions(nip1a::Registration, 20), ShiftedCaptions(nip1a::Registration, 27),
                   nip3edcaptions::SignOff(34, "Data wypełnienia informacji (dzień - miesiąc - rok)"));
static_assert(CaptionsOrdered(Nip1ACaptions));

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
static_assert(TextKeysUnique(Nip1ATexts));

namespace nip1a {

// The headings of a registration and its parts, as printed and as the screen words them.
inline constexpr const char* Registered = "REJESTRACJA W ORGANIE PROWADZĄCYM REJESTR LUB EWIDENCJĘ";
inline constexpr const char* RegisteredOnScreen = "Rejestracja w organie prowadzącym rejestr lub ewidencję";
inline constexpr const char* Reason = "POWÓD ZGŁOSZENIA INFORMACJI";
inline constexpr const char* ReasonOnScreen = "Powód zgłoszenia informacji";
inline constexpr const char* Organ = "ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ";
inline constexpr const char* OrganOnScreen = "Organ prowadzący rejestr lub ewidencję";
inline constexpr const char* Names =
    "NAZWY, POD JAKIMI DZIAŁALNOŚĆ ZOSTAŁA ZAREJESTROWANA (ZGODNIE Z DOKUMENTEM REJESTRACJI)";
inline constexpr const char* NamesOnScreen =
    "Nazwy, pod jakimi działalność została zarejestrowana (zgodnie z dokumentem rejestracji)";

} // namespace nip1a

// The headings of the form's parts: the filer, the four registrations and the closing.
inline constexpr auto Nip1AHeadings = std::to_array<TSheetHeading>({
    {"A.", "DANE SKŁADAJĄCEGO", "Dane składającego"},
    {"B.", "DANE DOTYCZĄCE ZAREJESTROWANEJ DZIAŁALNOŚCI"},
    {"B.1.", nip1a::Registered, nip1a::RegisteredOnScreen},
    {"B.1.1.", nip1a::Reason, nip1a::ReasonOnScreen},
    {"B.1.2.", nip1a::Organ, nip1a::OrganOnScreen},
    {"B.1.3.", nip1a::Names, nip1a::NamesOnScreen},
    {"B.2.", nip1a::Registered, nip1a::RegisteredOnScreen},
    {"B.2.1.", nip1a::Reason, nip1a::ReasonOnScreen},
    {"B.2.2.", nip1a::Organ, nip1a::OrganOnScreen},
    {"B.2.3.", nip1a::Names, nip1a::NamesOnScreen},
    {"B.3.", nip1a::Registered, nip1a::RegisteredOnScreen},
    {"B.3.1.", nip1a::Reason, nip1a::ReasonOnScreen},
    {"B.3.2.", nip1a::Organ, nip1a::OrganOnScreen},
    {"B.3.3.", nip1a::Names, nip1a::NamesOnScreen},
    {"B.4.", nip1a::Registered, nip1a::RegisteredOnScreen},
    {"B.4.1.", nip1a::Reason, nip1a::ReasonOnScreen},
    {"B.4.2.", nip1a::Organ, nip1a::OrganOnScreen},
    {"B.4.3.", nip1a::Names, nip1a::NamesOnScreen},
    {"C.", "OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ", nip3edcaptions::DeclarantOnScreen},
    {"D.", nip3edcaptions::OfficeHeading},
});

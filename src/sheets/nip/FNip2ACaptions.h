#pragma once

// The captions of the NIP-2/A form, edition 3: the parent unit's part A, the four internal
// units (the reason, the names, the NIP, the REGON and the seat's address) and the closing.

#include "sheets/nip/FNip2AWsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nip2a {

// The unit whose reason is position k, its NIP captioned `nip`, its seat's address from k + 5.
constexpr TCaptionTable<20> UnitCaptions(int k, const char* nip) {
    return JoinedCaptions(
        ShiftedCaptions(TCaptionTable<8>{{
                            {0, 0, "Powód zgłoszenia (zaznaczyć właściwy kwadrat):"},
                            {0, 1, "1. utworzenie (rejestracja)"},
                            {0, 2, "2. zmiana danych"},
                            {0, 3, "3. likwidacja (wyrejestrowanie)"},
                            {1, 0, common::NazwaPelna},
                            {2, 0, "Nazwa skrócona"},
                            {3, 0, nip},
                            {4, 0,
                             "Numer Identyfikacyjny REGON (dotyczy posiadających wpis do rejestru podmiotów "
                             "gospodarki narodowej)"},
                        }},
                        k),
        nip3edcaptions::AddressCaptions(k + 5));
}

inline constexpr const char* NipOfUnit = "Numer Identyfikacji Podatkowej 1)";

} // namespace nip2a

inline constexpr auto Nip2ACaptions =
    JoinedCaptions(TCaptionTable<4>{{
                       {1, 0, "Numer Identyfikacji Podatkowej 1) jednostki macierzystej"},
                       {2, 0, common::NazwaPelna},
                       {3, 0, "Nazwa skrócona"},
                       {4, 0, "Numer Identyfikacyjny REGON"},
                   }},
                   nip2a::UnitCaptions(5, nip2a::NipOfUnit), nip2a::UnitCaptions(22, common::Nip),
                   nip2a::UnitCaptions(39, nip2a::NipOfUnit), nip2a::UnitCaptions(56, common::Nip),
                   nip3edcaptions::SignOff(73, nip3edcaptions::FillingDate,
                                           "Podpis i pieczątka osoby reprezentującej składającego"));

// The captions as the entry screen words them where it shortens the form's or words them
// otherwise.
inline constexpr auto Nip2AScreenCaptions = RewordedInBlocks(
    RewordedCaptions(
        Nip2ACaptions,
        {{1, 0, "NIP"}, {4, 0, "Numer identyfikacyjny REGON"}, {75, 0, "Data wypełnienia formularza"}}),
    5, 56, 17,
    {{0, 0, "Powód zgłoszenia jednostki (zaznaczyć właściwy kwadrat):"},
     {3, 0, "NIP"},
     {4, 0, "REGON (dotyczy posiadających wpis do rejestru podmiotów gospodarki narodowej)"}});

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto Nip2ATexts = JoinedTexts(
    nip3edcaptions::Texts,
    TTextTable<5>{{
        {"symbol", "NIP-2/A"},
        {"title", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2\n"
                  "WYODRĘBNIONE JEDNOSTKI WEWNĘTRZNE"},
        {"basis",
         "Załącznik do zgłoszenia NIP-2 składany przez podmiot mający wyodrębnione jednostki wewnętrzne "
         "będące podatnikami lub płatnikami."},
        {"reference", "Min.Fin. 2817/IB"},
        {"unit address", "Adres siedziby"}, // the screen's head over a unit's address
    }});

// The headings of the form's parts: the parent unit, the four separate units (the screen sets
// a unit's words two spaces after its mark) and the closing.
inline constexpr auto Nip2AHeadings = JoinedHeadings(
    JoinedHeadings(
        THeadingTable<1>{
            {{"A.", "DANE IDENTYFIKACYJNE JEDNOSTKI MACIERZYSTEJ", nip3edcaptions::FilerOnScreen}}},
        nip3edcaptions::Blocks<4>(THeadingTable<3>{{
            {"", "DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ", " Dane wyodrębnionej jednostki wewnętrznej"},
            {"", "DANE IDENTYFIKACYJNE"},
            {"", "ADRES SIEDZIBY"},
        }})),
    THeadingTable<2>{{{"C.", "OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO",
                       nip3edcaptions::DeclarantOnScreen},
                      {"D.", nip3edcaptions::OfficeHeading}}});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip2ABoxes[] = {{5, 76}, {22, 79}, {39, 82}, {56, 85}};
inline constexpr NipSheet Nip2ASheet{
    .Form = {Nip2AWsp, Nip2ACaptions, Nip2AScreenCaptions, Nip2AHeadings, Nip2ATexts},
    .Boxes = Nip2ABoxes,
    .Version = "3"};

#pragma once

// The captions of the PCC-2 form, edition 1, as the report page prints them, the entry
// screen's wording of those it words otherwise, the headings of the form's parts and its own
// texts: its symbol, edition and title and the legal basis under the head.

#include "sheets/SheetCaptions.h"
#include "sheets/pcc/FPcc2Wsp.h"
#include "sheets/pcc/PccCaptions.h"
#include "sheets/pcc/PccSheet.h"

inline constexpr TCaptionTable<37> Pcc2Captions = JoinedCaptions(
    TCaptionTable<15>{{{1, 0, "Identyfikator podatkowy NIP płatnika"},
                       {2, 0, common::NrDokumentu},
                       {3, 0, common::Status},
                       {4, 0, "Od dnia"},
                       {5, 0, "Do dnia"},
                       {6, 0, common::Urzad},
                       {7, 0, "Rodzaj płatnika:"},
                       {7, 1, "1. płatnik niebędący osobą fizyczną"},
                       {7, 2, common::OsobaFizyczna},
                       {8, 0, common::NazwaLubNazwisko},
                       {9, 0, "Nazwa skrócona / Imię ojca, imię matki"},
                       {10, 0, "REGON / PESEL"},
                       {29, 0, "Kwota pobranego podatku"},
                       {30, 0, "Wynagrodzenie płatnika z tytułu poboru podatku"},
                       {31, 0, "Kwota do zapłaty (poz. 29 - poz. 30)"}}},
    pcccaption::DomesticAddressCaptions(11), pcccaption::DomesticAddressCaptions(20),
    ShiftedCaptions(pcccaption::Statement, 32), TCaptionTable<1>{{{35, 0, "Podpis płatnika"}}});

// The entry screen names the NIP alone, the kind of payer without the form's colon, and the
// short name and the REGON without blanks around the stroke.
inline constexpr auto Pcc2ScreenCaptions =
    RewordedCaptions(Pcc2Captions, {{1, 0, "NIP"},
                                    {7, 0, "Rodzaj płatnika"},
                                    {9, 0, "Nazwa skrócona/Imię ojca, imię matki"},
                                    {10, 0, "REGON/PESEL"}});

inline constexpr THeadingTable<8> Pcc2Headings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI", "Miejsce składania deklaracji"},
    {"B.", "DANE PŁATNIKA", "Dane płatnika"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES SIEDZIBY / ADRES ZAMIESZKANIA"},
    {"C.", "ADRES MIEJSCA POŁOŻENIA KANCELARII NOTARIALNEJ",
     "Adres miejsca położenia kancelarii notarialnej"},
    {"D.", "DANE DOTYCZĄCE NALEŻNOŚCI", "Dane dotyczące należności"},
    {"E.", "OŚWIADCZENIE PŁATNIKA", "Oświadczenie płatnika"},
    {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};

inline constexpr auto Pcc2Texts = JoinedTexts(
    TTextTable<5>{{
        {"symbol", "PCC-2"},
        {"screen.period", "Okres"}, // the screen's head over 4 and 5
        EditionMarkText,
        {"title", "DEKLARACJA O PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH POBRANYM PRZEZ PŁATNIKA"},
        {"notes", "Podstawa prawna: Art. 10 ust. 2 ustawy z dnia 9 września 2000 r. o podatku od czynności "
                  "cywilnoprawnych.\nSkładający: Płatnicy podatku od czynności cywilnoprawnych.\nTermin "
                  "składania: Do 7 dnia miesiąca następującego po miesiącu, w którym pobrano podatek."},
    }},
    pcccaption::Office);

inline constexpr BoxRecords Pcc2_1Boxes[] = {{7, 36}};
inline constexpr PccSheet Pcc2_1Sheet{
    {Pcc2Wsp, Pcc2Captions, Pcc2ScreenCaptions, Pcc2Headings, Pcc2Texts}, Pcc2_1Boxes, WithGrosze, "1"};

/*
 * Builds the whole description of the VAT-R registration notice as constants, with no logic beyond
 * joining and rewording tables. The printed captions come first, made of the rows written here and
 * of shared blocks for the address and the office. The screen's captions are derived from them, so
 * a change to a printed caption also reaches the screen unless the screen rewords that position.
 * Headings, texts and the records of the boxes stand beside them, and the sheet at the end ties
 * them all to the places in VatRWsp, so it has to come after every table it names.
 */
#pragma once

// The captions of the VAT-R form, edition 7, as printed and as its entry screen words them,
// and the headings of its parts.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/FVatRWsp.h"
#include "sheets/vat/VatCaptions.h"
#include "sheets/vat/VatNoticeSheet.h"

// A row is keyed by position and box: box 0 captions the position itself, higher boxes its
// squares, so {28, 0} is the question and {28, 10} its tenth square. The rows jump from 13 to 24
// because AddressCaptions(14) covers the address in between, and OfficeCaptions(45) carries on
// after the signature at 44. Renumbering positions means moving those two start numbers, the
// screen's rewordings and VatRBoxes as well. Position 7 puts no first and yes second, position 38
// the reverse, so a box number alone does not give the answer.
inline constexpr auto VatRCaptions = JoinedCaptions(
    TCaptionTable<67>{{
        {1, 0, common::Nip},
        {2, 0, common::NumerDokumentu},
        {3, 0, common::Status},
        {4, 0, "Cel złożenia zgłoszenia (zaznaczyć właściwy kwadrat):"},
        {4, 1, "1. rejestracyjny"},
        {4, 2, common::AktualizacjaDanych},
        {5, 0, common::Naczelnik},
        {6, 0,
         "Organ podatkowy obcego państwa, w którym podatnik jest zarejestrowany na potrzeby podatku od "
         "wartości dodanej, wraz z adresem"},
        {7, 0,
         "Zmiana właściwości urzędu skarbowego (poz. 7 i 8 wypełnia się tylko w przypadku aktualizacji "
         "danych):"},
        {7, 1, common::Nie1},
        {7, 2, common::Tak2},
        {8, 0,
         "Poprzedni urząd skarbowy (należy wypełnić tylko w przypadku zaznaczenia w poz.7 kwadratu nr 2)"},
        {9, 0, vatcaption::RodzajZaznaczyc},
        {9, 1, common::NieOsobaFizyczna},
        {9, 2, common::OsobaFizyczna},
        {9, 3, "3. osoba zagraniczna"},
        {10, 0, "Nazwa pełna * / Nazwisko, pierwsze imię, drugie imię **"},
        {11, 0, common::NazwaSkroconaLubRodzice},
        {12, 0, common::RegonLubPesel},
        {13, 0, "Data rozpoczęcia działalności * / Data urodzenia **"},
        {24, 0, common::Telefon},
        {25, 0, vatcaption::Fax},
        {26, 0, vatcaption::Email},
        {27, 0,
         "Numer identyfikacyjny na potrzeby podatku od wartości dodanej nadany w innym państwie "
         "członkowskim, "
         "wraz z kodem kraju"},
        {28, 0, "Ogólne informacje (można zaznaczyć więcej niż jeden kwadrat):"},
        {28, 1, "1. podmiot niebędący podatnikiem w rozumieniu art. 15 ustawy"},
        {28, 2, "2. siedziba lub stałe miejsce zamieszkania poza terytorium kraju"},
        {28, 3, "3. korzystanie ze zwolnienia (art. 113 ust. 1 lub 9 ustawy)"},
        {28, 4, "4. wyłącznie sprzedaż zwolniona (art. 43 ust. 1 pkt 1-2 i 4-13 oraz art. 82 ustawy)"},
        {28, 5, "5. korzystanie ze zwolnienia (art. 43 ust. 1 pkt 3 ustawy)"},
        {28, 6, "6. rezygnacja ze zwolnienia (art. 113 ust. 1 lub 9 ustawy)"},
        {28, 7, "7. rezygnacja ze zwolnienia (art. 43 ust. 1 pkt 3 ustawy)"},
        {28, 8, "8. utrata zwolnienia (art. 113 ust. 1 lub 9 ustawy)"},
        {28, 9, "9. sprzedaż wysyłkowa na terytorium kraju (art. 24 ust. 4 ustawy)"},
        {28, 10, "10. rezygnacja z opodatkowania sprzedaży wysyłkowej (art. 24 ust. 7 ustawy)"},
        {29, 0, "Data powstania obowiązku"},
        {30, 0, "Rozliczanie podatku metodą kasową:"},
        {30, 1, "1. wybór metody kasowej"},
        {30, 2, "2. utrata prawa do metody kasowej"},
        {30, 3, "3. rezygnacja z metody kasowej"},
        {31, 0, vatcaption::KwartalMiesiacRok},
        {32, 0, "Składanie deklaracji za okresy kwartalne:"},
        {32, 1, "1. wybór rozliczeń kwartalnych"},
        {32, 2, "2. utrata prawa do rozliczeń kwartalnych"},
        {32, 3, "3. rezygnacja z rozliczeń kwartalnych"},
        {33, 0, "Kwartał/rok"},
        {34, 0, "Szczególne procedury:"},
        {34, 1, "1. wybór ryczałtu od przewozu osób taksówkami (art. 114 ust. 1 ustawy)"},
        {34, 2, "2. rezygnacja z ryczałtu (art. 114 ust. 4 ustawy)"},
        {34, 3, "3. korzystanie ze zwolnienia (art. 122 ustawy)"},
        {34, 4, "4. rezygnacja ze zwolnienia (art. 123 ustawy)"},
        {35, 0, "Miesiąc/rok"},
        {36, 0, "Podatnik będzie składał deklaracje:"},
        {36, 1, "1. VAT-7"},
        {36, 2, "2. VAT-7K"},
        {36, 3, "3. VAT-8"},
        {36, 4, "4. VAT-12"},
        {37, 0, vatcaption::KwartalMiesiacRok},
        {38, 0, "Do zgłoszenia dołączono VAT-R/UE:"},
        {38, 1, common::Tak1},
        {38, 2, common::Nie2},
        {39, 0, common::Imie},
        {40, 0, common::Nazwisko},
        {41, 0, vatcaption::Telefon},
        {42, 0, vatcaption::Email},
        {43, 0, "Data wypełnienia (dzień - miesiąc - rok)"},
        {44, 0, vatcaption::Podpis},
    }},
    OfficeCaptions(45), AddressCaptions(14));

// The screen names the positions of boxes without the form's instructions and shortens a few
// long captions.
inline constexpr auto VatRScreenCaptions = RewordedCaptions(
    VatRCaptions,
    {
        {4, 0, "Cel złożenia zgłoszenia"},
        {6, 0, "Organ podatkowy obcego państwa, w którym podatnik jest zarejestrowany, wraz z adresem"},
        {7, 0, "Zmiana właściwości urzędu skarbowego"},
        {8, 0, "Poprzedni urząd skarbowy"},
        {9, 0, "Rodzaj podatnika"},
        {27, 0, "Numer VAT nadany w innym państwie członkowskim, wraz z kodem kraju"},
        {28, 0, "Ogólne informacje"},
        {30, 0, "Rozliczanie podatku metodą kasową"},
        {32, 0, "Składanie deklaracji za okresy kwartalne"},
        {34, 0, "Szczególne procedury"},
        {36, 0, "Podatnik będzie składał deklaracje"},
        {38, 0, "Do zgłoszenia dołączono VAT-R/UE"},
        {43, 0, "Data wypełnienia"},
    });

// The key is the part's number with its closing full stop, as in "B.1.". The optional third entry
// is the screen's own wording, and only part A has one: the same words, broken into two lines
// after DOTYCZĄCA. The other parts have a single wording for print and screen alike, so editing
// one of them changes both. The 11 is counted by hand and has to follow when a part is added or
// dropped.
inline constexpr THeadingTable<11> VatRHeadings = {{
    {"A.", "CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA ORAZ INFORMACJA DOTYCZĄCA WŁAŚCIWOŚCI URZĘDU SKARBOWEGO",
     "CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA ORAZ INFORMACJA DOTYCZĄCA\nWŁAŚCIWOŚCI URZĘDU SKARBOWEGO"},
    {"B.", "DANE PODATNIKA"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", vatcaption::AdresSiedziby},
    {"B.3.", "DANE DODATKOWE PODATNIKA BĘDĄCEGO OSOBĄ ZAGRANICZNĄ"},
    {"C.", "OBOWIĄZEK PODATKOWY W ZAKRESIE PODATKU OD TOWARÓW I USŁUG"},
    {"C.1.", "OKOLICZNOŚCI OKREŚLAJĄCE OBOWIĄZEK PODATKOWY"},
    {"C.2.", "INFORMACJE DOTYCZĄCE SKŁADANIA DEKLARACJI"},
    {"C.3.", "INFORMACJA O ZAŁĄCZNIKU"},
    {"D.", vatcaption::Oswiadczenie},
    {"E.", vatcaption::Adnotacje},
}};

// The texts under the head and the screen's note on positions 7 and 8. The screen shows the
// symbol over the title, and of the notes only the legal basis and the place.
inline constexpr auto VatRTexts = JoinedTexts(
    TTextTable<5>{{
        {"symbol", "VAT-R"},
        {"title", "ZGŁOSZENIE REJESTRACYJNE W ZAKRESIE\nPODATKU OD TOWARÓW I USŁUG"},
        {"basis",
         "Podstawa prawna: Art. 96 ust. 1, 4 i 12 oraz art. 97 ust. 1 ustawy z dnia 11 marca 2004 r. o "
         "podatku od towarów i usług."},
        {"filer", "Składający: Podatnik, o którym mowa w art. 15 ustawy, zamierzający wykonywać czynności "
                  "określone w art. 5\nustawy, oraz podatnik rozpoczynający dokonywanie transakcji "
                  "wewnątrzwspólnotowych."},
        {"deadline",
         "Termin składania: Przed dniem wykonania pierwszej czynności określonej w art. 5 ustawy, a "
         "w przypadku\naktualizacji - w terminie 7 dni od dnia, w którym nastąpiła zmiana danych."},
    }},
    VatNoticeTexts, VatTaxpayerNotes, VatStatementText,
    TTextTable<1>{
        {{"A.note", "Poz.7 i 8 należy wypełnić tylko w przypadku zgłoszenia w celu aktualizacji danych. "}}});

// The boxes of positions 4, 7, 9, 28 and 30 to 38; record 55 lies unused between boxes 4 and
// 5 of position 28.
inline constexpr BoxRecords VatRBoxes[] = {{4, 44},  {7, 46},  {9, 48},  {28, 51}, {28, 56, 5},
                                           {30, 62}, {32, 65}, {34, 68}, {36, 72}, {38, 76}};
// Form takes its tables by order, the printed captions before the screen's. Boxes leads from a
// square to its record in VatRWsp by counting on from the start of its run: square 3 of position 9
// is 48 + 2 = 50, and square 10 of position 28, in the run that starts at square 5, is 56 + 5 =
// 61, just before position 30 begins at 62. From 44 on, a record number is no longer a position
// number: record 44 is square 1 of position 4, not the signature.
inline constexpr VatNoticeSheet VatR_7Sheet{
    .Form = {VatRWsp, VatRCaptions, VatRScreenCaptions, VatRHeadings, VatRTexts},
    .Boxes = VatRBoxes,
    .Version = "7"};

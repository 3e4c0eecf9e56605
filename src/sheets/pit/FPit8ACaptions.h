/*
 * Builds, at compile time, the constant tables for one edition of a tax form and gathers them in a
 * single sheet object at the end. Shared caption blocks are joined with the form's own rows into
 * the printed captions, and the screen's captions are derived from that result by replacing
 * selected entries. Position numbers tie the parts together: a caption, its screen wording and the
 * list of whole-zloty amounts refer to the same frame by the same number. Renumbering a position
 * therefore means changing each of them together. The sheet names all the other tables, so they
 * have to be declared before it.
 */
#pragma once

// The captions of the PIT-8A form, edition 11: the header, the office, the payer and the
// address, the thirteen rows of part C (a row's words stand at its base; its rate and its tax
// are the bare numbers of their frames), the totals, the person signing and the office's
// part. The entry screen words the NIP, the kind of payer, the rows and the totals in its
// own way.

#include "FPit8AWsp.h"
#include "Pit8ASheet.h"
#include "PitCaptions.h"

// An entry is keyed by its position and a box number, where 0 stands for the position itself: in
// the shared payer block {7, 0} is the question and {7, 1} and {7, 2} its two boxes. The joined
// table is not in order of position, since the payer block already holds 7 and 8 before 2 to 6
// follow. The size 38 is 56 - 19 + 1, one entry for each position from 19 to 56, and the office's
// block takes over at 57. The words of 51 and 53 quote position numbers themselves, so they must
// follow any renumbering.
inline constexpr auto Pit8ACaptions = JoinedCaptions(
    pitcaption::Payer,
    TCaptionTable<5>{{
        {2, 0, common::NrDokumentu},
        {3, 0, common::Status},
        {4, 0, common::Miesiac},
        {5, 0, common::Rok},
        {6, 0, common::Urzad},
    }},
    TCaptionTable<38>{{
        {19, 0,
         "1. Nagrody w konkursach, grach i zakładach wzajemnych oraz nagrody związane ze sprzedażą "
         "premiową (art. 30 ust. 1 pkt 2)"},
        {20, 0, ""},
        {21, 0,
         "2. Świadczenia otrzymane przez emerytów i rencistów, byłych pracowników płatnika (art. 30 "
         "ust. 1 pkt 4)"},
        {22, 0, ""},
        {23, 0,
         "3. Świadczenia pieniężne funkcjonariuszy i żołnierzy zwolnionych ze służby stałej (art. 30 "
         "ust. 1 pkt 4a)"},
        {24, 0, ""},
        {25, 0,
         "4. Jednorazowe odszkodowanie za skrócony okres wypowiedzenia żołnierzy zawodowych (art. 30 "
         "ust. 1 pkt 13)"},
        {26, 0, ""},
        {27, 0, "5. Należności osób zagranicznych, wymienione w art.29 ustawy"},
        {28, 0, ""},
        {29, 0, ""},
        {30, 0,
         "6. Odsetki od pożyczek, odsetki i dyskonto od papierów wartościowych (art. 30 ust. 1 pkt 1 "
         "i 2)"},
        {31, 0, ""},
        {32, 0, ""},
        {33, 0, "7. Odsetki i inne przychody od oszczędności, środków na rachunkach (art. 30a ust. 1 pkt 3)"},
        {34, 0, ""},
        {35, 0, ""},
        {36, 0, "8. Dywidendy i inne przychody z udziału w zyskach osób prawnych (art. 30 ust. 1 pkt 4)"},
        {37, 0, ""},
        {38, 0, ""},
        {39, 0, "9. Przychody z tytułu udziału w funduszach kapitałowych (art. 30a ust. 1 pkt 5)"},
        {40, 0, ""},
        {41, 0, ""},
        {42, 0,
         "10. Kwoty wypłacone po śmierci członka otwartego funduszu emerytalnego (art. 30 ust. 1 pkt 7)"},
        {43, 0, ""},
        {44, 0,
         "11. Dochód członka pracowniczego funduszu emerytalnego z tytułu wypłaty (art. 30a ust. 1 "
         "pkt 7)"},
        {45, 0, ""},
        {46, 0, "12. Dochód ze sprzedaży praw poboru (art. 30a ust. 1 pkt 8)"},
        {47, 0, ""},
        {48, 0, "13. Inne należności"},
        {49, 0, ""},
        {50, 0, ""},
        {51, 0, "Łączny zryczałtowany podatek dochodowy (suma kwot z poz. 20 do 50)"},
        {52, 0,
         "Wynagrodzenie płatnika z tytułu terminowej wpłaty podatku z poz. 51 (art. 28 Ordynacji "
         "podatkowej)"},
        {53, 0, "Kwota do wpłaty (poz. 51 - poz. 52)"},
        {54, 0, common::Imie},
        {55, 0, common::Nazwisko},
        {56, 0, "Podpis (i pieczątka) płatnika"},
    }},
    OfficeCaptions(57));

// The size is taken from the printed table because rewording replaces words under an existing key
// and adds no entries. The payer's short words go in first, then the rows and totals; the two
// lists share no key, so neither undoes the other. A position absent from both keeps its printed
// words, as rows 5 (27) and 13 (48) do. The screen's words are not simply shorter: 19 is longer
// than on paper, 51 drops its sum, and 44 speaks of a "program" where the paper has a "fundusz".
// Changing the printed words of a position listed here leaves the screen as it was.
inline constexpr TCaptionTable<Pit8ACaptions.size()> Pit8AScreenCaptions = RewordedCaptions(
    RewordedCaptions(Pit8ACaptions, pitcaption::PayerOnScreen),
    {
        {19, 0,
         "1. Nagrody w konkursach z dziedziny nauki, kultury, sztuki i dziennikarstwa, gry i zakłady "
         "wzajemne oraz nagrody związane ze sprzedażą premiową (art.30 ust.1 pkt 2 ustawy)"},
        {21, 0,
         "2. Świadczenia otrzymane przez emerytów i rencistów, byłych pracowników płatnika (art.30 "
         "ust.1 pkt 4 ustawy)"},
        {23, 0,
         "3. Świadczenia pieniężne funkcjonariuszy i żołnierzy zwalnianych ze służby stałej (art.30 "
         "ust.1 pkt 4a ustawy)"},
        {25, 0,
         "4. Jednorazowe odszkodowanie za skrócony okres wypowiedzenia zwalnianych żołnierzy "
         "zawodowych (art.30 ust.1 pkt 13 ustawy)"},
        {30, 0,
         "6. Odsetki od pożyczek, odsetki i dyskonto od papierów wartościowych (art.30 ust.1 pkt 1 i 2 "
         "ustawy)"},
        {33, 0,
         "7. Odsetki i inne przychody od oszczędności i środków pieniężnych (art.30a ust.1 pkt 3 "
         "ustawy)"},
        {36, 0,
         "8. Dywidendy i inne przychody z tytułu udziału w zyskach osób prawnych (art.30 ust.1 pkt 4 "
         "ustawy)"},
        {39, 0, "9. Przychody z tytułu udziału w funduszach kapitałowych (art.30a ust.1 pkt 5 ustawy)"},
        {42, 0,
         "10. Kwoty wypłacone po śmierci członka otwartego funduszu emerytalnego (art.30 ust.1 pkt 7 "
         "ustawy)"},
        {44, 0,
         "11. Dochód członka pracowniczego programu emerytalnego z tytułu zwrotu środków (art.30a "
         "ust.1 pkt 7 ustawy)"},
        {46, 0, "12. Dochód ze sprzedaży praw poboru (art.30a ust.1 pkt 8 ustawy)"},
        {51, 0, "Łączny zryczałtowany podatek dochodowy"},
        {52, 0,
         "Wynagrodzenie płatnika z tytułu terminowej wpłaty podatku z poz.51, przysługujące na "
         "podstawie art.28 Ordynacji podatkowej"},
        {53, 0, "Kwota do wpłaty"},
    });

// Each heading holds the part's mark, the printed words and, where the screen differs, the
// screen's words. Parts C and E give no third string, having no screen wording of their own. The
// size has to grow with the list, as a seventh heading would not compile against 6.
inline constexpr THeadingTable<6> Pit8AHeadings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI", "Miejsce składania deklaracji"},
    {"B.", "DANE IDENTYFIKACYJNE PŁATNIKA", "Dane płatnika"},
    {"B.2.", "ADRES SIEDZIBY / ADRES ZAMIESZKANIA", "Adres siedziby / Adres zamieszkania"},
    {"C.", "OBLICZENIE ZRYCZAŁTOWANEGO PODATKU"},
    {"D.", "OŚWIADCZENIE PŁATNIKA",
     "Oświadczenie płatnika lub osoby wyznaczonej do obliczenia i pobrania podatku"},
    {"E.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};

// The words of the pages beside their positions: the head, the period's label, the legal basis,
// where the amounts stand, the heads of part C's columns (the screen's on more lines), the mark
// of part C going on and the statement of part D.
inline constexpr TTextTable<15> Pit8ATexts = {{
    {"symbol", "PIT-8A"},
    {"title", "DEKLARACJA O ZRYCZAŁTOWANYM PODATKU DOCHODOWYM"},
    {"subtitle", "od niektórych przychodów osiąganych przez osoby fizyczne"},
    {"period", "za miesiąc i rok:"},
    {"basis", "Podstawa prawna: Art. 42 ust. 1a ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
              "fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej \"ustawą\".\n"
              "Składający: Płatnicy zryczałtowanego podatku dochodowego od osób fizycznych.\n"
              "Termin składania: Do 20 dnia miesiąca następującego po miesiącu, w którym pobrano podatek.\n"
              "Miejsce składania: Urząd skarbowy według siedziby lub miejsca zamieszkania płatnika."},
    {"C.where", "Kwoty podatku wykazuje się w części C deklaracji, na stronie 2."},
    {"C.sources", pitcaption::ZrodlaPrzychodow},
    {"C.base", "Podstawa obliczenia", "Podstawa obliczenia\r\npodatku"},
    {"C.rate", "Stawka %", "Stawka\r\npodatku\r\n%"},
    {"C.tax", "Zryczałtowany podatek", "Zryczałtowany\r\npodatek dochodowy"},
    {"continued", pitcaption::Dalej},
    {"statement",
     "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
     "danych niezgodnych z rzeczywistością. Podpisuje płatnik lub osoba wyznaczona do obliczenia i "
     "pobrania podatku."},
    {"tab.payer", "Dane płatnika"},
    {"tab.tax", "Obliczenie podatku"},
    {"tab.tax.continued", "Obliczenie podatku cd."},
}};

// The bases of the tax rows in whole zloty; the boxes of the kind of payer (7) are records 56
// and 57.
inline constexpr TPoleRun Pit8AZlote[] = {{19, 27, 2}, {30, 42, 3}, {44, 48, 2}};
// The values follow the order of the sheet's fields: form, formats, first box record, the two
// corner coordinates, edition. The runs behind the formats read as first position, last position
// and step: {19, 27, 2} gives 19, 21, 23, 25, 27, then {30, 42, 3} gives 30, 33, 36, 39, 42, and
// {44, 48, 2} gives 44, 46, 48, thirteen bases in all. The step is 3 where a rate stands between
// base and tax, and 2 where the tax follows at once. The 56 here is a record number, not the
// position 56 that captions the signature; a 0 would declare a form without boxes.
inline constexpr Pit8ASheet Pit8A_11Sheet{
    {Pit8AWsp, Pit8ACaptions, Pit8AScreenCaptions, Pit8AHeadings, Pit8ATexts},
    TAmountFormats{Pit8AZlote},
    56,
    0,
    0,
    "11"};

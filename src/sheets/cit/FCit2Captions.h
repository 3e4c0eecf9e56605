/*
 * Builds the CIT-2 tables at compile time and ties them into one sheet object. The printed
 * captions come first, joined from the form's own records and a generated address block; the
 * screen's captions are then derived from them, so a printed caption changed here reaches the
 * screen too unless the screen rewords it. Headings and texts keep both wordings in one record
 * instead. The sheet at the end refers to all of these, so each table has to be defined above it.
 */
#pragma once

// The captions of the CIT-2 form, edition 16, as the entry screen and the report page both
// show them. Positions 19 to 23 are captioned by their column's head, 25 (with 26) by the
// words of its row; boxes 1 and 2 are those of position 7. The screen words some captions
// shorter (Cit2ScreenCaptions). The form's own texts (Cit2Texts) are its symbol and title,
// the legal basis under the head and the notes of parts C to G.

#include "sheets/AmountFormats.h"
#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"
#include "sheets/cit/Cit2Sheet.h"
#include "sheets/cit/FCit2Wsp.h"

// The 50 records written here and the ten of AddressCaptions(9), positions 9 to 18, make a table
// of 60. JoinedCaptions sorts them, which moves the address between 8 and 19; CaptionTable's
// binary search depends on that order. Position 26 has no record, so looking it up throws: its row
// is captioned under 25. Keep the 50 in step with the list: with a record too many the table does
// not compile, but with one too few it does, and the spare place becomes a record {0, 0} that
// sorts to the front.
inline constexpr auto Cit2Captions = JoinedCaptions(
    TCaptionTable<50>{{
        {1, 0, common::NipPodatnika},
        {2, 0, common::NrDokumentu},
        {3, 0, common::Status},
        {4, 0, "od (dzień - miesiąc - rok)"},
        {5, 0, "do (dzień - miesiąc - rok)"},
        {6, 0, common::Urzad},
        {7, 0, "Cel złożenia deklaracji:"},
        {7, 1, "1. złożenie po raz pierwszy deklaracji za dany okres"},
        {7, 2, "2. korekta deklaracji za dany okres"},
        {8, 0, "Pełna nazwa"},
        {19, 0, "Przychody"},
        {20, 0, "Przychody uzyskane poza terytorium RP"},
        {21, 0, "Koszty uzyskania przychodów"},
        {22, 0, common::Dochod},
        {23, 0, common::Strata},
        {24, 0, "Straty z lat ubiegłych, o których mowa w art. 7 ust. 3 pkt 2-4 i ust. 4a ustawy"},
        {25, 0, "Dochód / strata po uwzględnieniu kwoty z poz. 24"},
        {27, 0, "Dochody (przychody) wolne od podatku"},
        {28, 0, "Odliczenia od dochodu na podstawie art. 18 ustawy"},
        {29, 0, "Odliczenia od dochodu z tytułu wydatków inwestycyjnych"},
        {30, 0, "Razem (suma kwot z poz. 27 do 29)"},
        {31, 0, "Kwoty zwiększające podstawę opodatkowania na podstawie art. 11 ustawy"},
        {32, 0, "Inne kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"},
        {33, 0, "Razem (suma kwot z poz. 31 i 32)"},
        {34, 0, "Podstawa opodatkowania (po zaokrągleniu do pełnych złotych)"},
        {35, 0, common::Strata},
        {36, 0, "Stawka podatku"},
        {37, 0, "Podatek należny od podstawy opodatkowania z poz. 34"},
        {38, 0, "Odliczenia od podatku"},
        {39, 0, "Podatek należny po odliczeniach (różnica kwot z poz. 37 i 38)"},
        {40, 0, common::ZaliczkiPoprzednie},
        {41, 0, "Należna zaliczka za okres, za który składana jest deklaracja"},
        {42, 0, "Suma należnych zaliczek od początku roku (suma kwot z poz. 40 i 41)"},
        {43, 0, "Kwota ograniczenia zaliczek na podstawie decyzji organu podatkowego"},
        {44, 0, "Zaliczka do wpłaty (różnica kwot z poz. 41 i 43)"},
        {45, 0, "Dochód przeznaczony na cele inne niż określone w art. 17 ustawy"},
        {46, 0, "Podatek od dochodu z poz. 45"},
        {47, 0, "Podatek na podstawie art. 37 i 39 ustawy"},
        {48, 0, "Odsetki za zwłokę"},
        {49, 0, "CIT-ST"},
        {50, 0, "CIT-S"},
        {51, 0, common::SseM},
        {52, 0, "CIT-2/O"},
        {53, 0, "Imię i nazwisko osoby odpowiedzialnej za prowadzenie ksiąg"},
        {54, 0, "Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku"},
        {55, 0, "Podpis osoby z poz. 53"},
        {56, 0, common::DataWypelnienia},
        {57, 0, "Podpis osoby z poz. 54"},
        {58, 0, common::UwagiUrzedu},
        {59, 0, common::IdentyfikatorPrzyjmujacego},
    }},
    AddressCaptions(9));

// Only the text of a matching (k, box) is replaced, so the table keeps its 60 records and their
// order. The change to {7, 0} leaves boxes 1 and 2 with their printed words. Position 55 takes a
// caption in the plural for the signatures, while 57 keeps a record of its own, so that looking it
// up does not throw.
inline constexpr auto Cit2ScreenCaptions = RewordedCaptions(
    Cit2Captions, {
                      {2, 0, common::NumerDokumentu},
                      {4, 0, "od"},
                      {5, 0, "do"},
                      {7, 0, "Cel złożenia deklaracji"},
                      {24, 0, "Straty, o których mowa w art. 7 ust. 3 pkt 2-4 i ust. 4a ustawy"},
                      {55, 0, "Podpisy osób odpowiedzialnych"},
                      {57, 0, ""},
                  });

// Marks are compared whole, final dot included: "B.1." is found and "B.1" throws. No record gives
// screen words, so OnScreen returns the same heading as Printed.
inline constexpr THeadingTable<15> Cit2Headings = {{
    {"A.", "MIEJSCE I CEL SKŁADANIA DEKLARACJI"},
    {"B.", "DANE PODATNIKA"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES SIEDZIBY"},
    {"C.", "USTALENIE DOCHODU / STRATY"},
    {"D.", "USTALENIE PODSTAWY OPODATKOWANIA"},
    {"D.1.", "DOCHODY (PRZYCHODY) WOLNE I ODLICZENIA OD DOCHODU"},
    {"D.2.", "KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"},
    {"D.3.", "PODSTAWA OPODATKOWANIA / STRATA"},
    {"E.", "OBLICZENIE NALEŻNEGO PODATKU"},
    {"F.", "USTALENIE ZOBOWIĄZANIA PODATKOWEGO"},
    {"G.", "INNE ZOBOWIĄZANIA PODATKOWE"},
    {"H.", "INFORMACJA O ZAŁĄCZNIKACH"},
    {"I.", "OŚWIADCZENIE OSÓB ODPOWIEDZIALNYCH"},
    {"J.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};

// Only "period" and "notes" have words for the screen; the other keys give the printed text in
// both places. In "notes" the comma after the fourth printed paragraph divides the two wordings:
// without it the adjacent literals would run together into the printed text and leave the screen
// none. The positions named in "zloty" are the ones listed in Cit2Zlote, so a change to either
// needs the same change in the other.
inline constexpr TTextTable<8> Cit2Texts = {{
    {"symbol", "CIT-2"},
    {"title", "DEKLARACJA O WYSOKOŚCI DOCHODU (STRATY) OSIĄGNIĘTEGO PRZEZ PODATNIKA PODATKU DOCHODOWEGO OD "
              "OSÓB PRAWNYCH I NALEŻNYCH ZALICZEK MIESIĘCZNYCH"},
    {"period", "za okres", "za"},
    {"notes",
     "Podstawa prawna: Art. 25 ust. 1 ustawy z dnia 15 lutego 1992 r. o podatku dochodowym od osób prawnych "
     "(Dz. U. z 2000 r. Nr 54, poz. 654, z późn. zm.), zwanej dalej „ustawą”.\n"
     "Składający: Podatnicy podatku dochodowego od osób prawnych obowiązani do składania deklaracji o "
     "wysokości dochodu (straty) i wpłacania zaliczek miesięcznych.\n"
     "Termin składania: Do 20. dnia każdego miesiąca za miesiąc poprzedni.\n"
     "Miejsce składania: Urząd skarbowy według siedziby podatnika.",
     "Podstawa prawna: Art. 25 ust. 1 ustawy z dnia 15 lutego 1992 r. o podatku dochodowym od osób prawnych. "
     "Składający: podatnicy podatku dochodowego od osób prawnych. Termin składania: do 20. dnia każdego "
     "miesiąca za miesiąc poprzedni. Miejsce składania: urząd skarbowy według siedziby podatnika."},
    {"cumulative", "Kwoty należy podawać narastająco od początku roku podatkowego."},
    {"zloty", "Kwoty w poz. 19 do 48 wpisuje się w złotych i groszach, z wyjątkiem poz. 34 i 39 do 47, które "
              "zaokrągla się do pełnych złotych."},
    {"D.3.note",
     "Podstawa opodatkowania: kwota z poz. 25 pomniejszona o kwotę z poz. 30 i powiększona o kwotę z "
     "poz. 33. Strata: kwota z poz. 26 powiększona o kwotę z poz. 30 i pomniejszona o kwotę z poz. 33."},
    {"G.note",
     "Dochód przeznaczony na cele inne niż określone w art. 17 ustawy oraz podatek od niego, podatek na "
     "podstawie art. 37 i 39 ustawy i odsetki za zwłokę."},
}};

// The amounts in whole zloty: the base 34 and the advances and their settlement 39 to 47;
// every other amount with its grosze.
inline constexpr TPoleRun Cit2Zlote[] = {{34, 34}, {39, 47}};
// A named object because Cit2Sheet keeps its formats by reference, and a constexpr sheet can refer
// only to an object of static storage.
inline constexpr TAmountFormats Cit2Formats{Cit2Zlote};

// The members of Form are given by position, not by name. Cit2Captions and Cit2ScreenCaptions have
// the same type, so their order, printed before screen, has to be kept by hand.
inline constexpr Cit2Sheet Cit2_16Sheet{
    .Form = {Cit2Wsp, Cit2Captions, Cit2ScreenCaptions, Cit2Headings, Cit2Texts},
    .Formats = Cit2Formats,
    .Purpose = 57,
    .Version = "16"};

/*
 * Builds the constant tables of one PCC-1 sheet at compile time and gathers them in Pcc1_3Sheet at
 * the end, together with Pcc1Wsp from its own header. Pieces are joined into the printed captions,
 * and the screen's captions are made from that finished table by replacing single wordings, so a
 * changed printed caption reaches the screen unless it is reworded there. The position number ties
 * the tables together: the captions, the box records and the whole-zloty runs must agree on it.
 * Each constant is read by the ones below it, so the order of the definitions matters.
 */
#pragma once

// The captions of the PCC-1 form, edition 3, as the report page prints them, the entry
// screen's wording of those it words otherwise, and the headings of the form's parts. Boxes
// are those of positions 7, 21, 22, 36 to 39, 41 and 64; the kind of a row of part F.1
// captions the row's base (42, 45, ...), the form numbering the row itself. The form's own
// texts (Pcc1Texts) are its symbol, edition and title, the legal basis under the head, the
// notes of parts B, C and G, the column heads of part F.1 and the instruction at the end.

#include "sheets/SheetCaptions.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/PccCaptions.h"
#include "sheets/pcc/PccSheet.h"

namespace pcc1caption {

// Captions box 0, the position's own line, of both 7 (part B) and 22 (part C), so the two
// taxpayers are asked in the same words. A change here does not reach the entry screen, because
// Pcc1ScreenCaptions replaces both captions with a shorter one of its own.
inline constexpr const char* RodzajPodatnika = "Rodzaj podatnika (zaznaczyć właściwy kwadrat):";
// Printed at positions 10 and 25. The stars are footnote marks, explained by the texts
// B.notNatural (*) and B.natural (**) and carried also by the headings B.2 and C.2 and by the
// screen's shorter wording of both positions. Swapping or changing a mark here means changing it
// in all those places, or the number asked for no longer matches the kind of taxpayer.
inline constexpr const char* RegonPesel = "Identyfikator REGON * / Numer PESEL **";
// Box 1 of positions 38 and 39. The leading number is part of the caption and has to equal the box
// number in the table entry, as in {38, 1, ...}; nothing here derives one from the other.
inline constexpr const char* TerytoriumRP = "1. terytorium RP";
// Box 2 of the same two positions, 38 for where the thing lies and 39 for where the transaction
// was made. The screen rewords only their box 0, so it shows this text as printed.
inline constexpr const char* PozaTerytorium = "2. poza terytorium RP";

// A statement of a representative: a statement and its signature.
inline constexpr auto Representative = JoinedCaptions(pcccaption::Statement, {{3, 0, "Podpis"}});

} // namespace pcc1caption

// Positions not written out come from the blocks placed at the end. An address from 11 fills the
// gap up to 21, one from 26 the gap up to 36, and the domestic one starts at 75, before 84.
// Representative counts from 0 and is shifted to its start: at 89 its signature, entry 3, becomes
// 92, and the next block starts at 93; the fifth, at 105, ends at 108. The sizes 60 and 12 count
// entries, boxes included, not positions, so adding a caption means raising the size as well.
// Pieces may stand out of order, as JoinedCaptions sorts out their sequence.
inline constexpr auto Pcc1Captions = JoinedCaptions(
    TCaptionTable<60>{{{1, 0, "Identyfikator podatkowy NIP podatnika"},
                       {2, 0, "Identyfikator podatkowy NIP (część C)"},
                       {3, 0, common::NrDokumentu},
                       {4, 0, common::Status},
                       {5, 0, "Data dokonania czynności (dzień - miesiąc - rok)"},
                       {6, 0, common::Urzad},
                       {7, 0, pcc1caption::RodzajPodatnika},
                       {7, 1, common::NieOsobaFizyczna},
                       {7, 2, common::OsobaFizyczna},
                       {8, 0, common::Nazwa},
                       {9, 0, common::NazwaSkroconaLubRodzice},
                       {10, 0, pcc1caption::RegonPesel},
                       {21, 0,
                        "Podmiot składający deklarację - strona czynności cywilnoprawnej (zaznaczyć "
                        "właściwy kwadrat):"},
                       {21, 1, "1. zbywca"},
                       {21, 2, "2. nabywca"},
                       {21, 3, "3. spółka"},
                       {21, 4, "4. inna strona"},
                       {22, 0, pcc1caption::RodzajPodatnika},
                       {22, 1, common::NieOsobaFizyczna},
                       {22, 2, common::OsobaFizyczna},
                       {23, 0, common::Nazwa},
                       {24, 0, common::NazwaSkroconaLubRodzice},
                       {25, 0, pcc1caption::RegonPesel},
                       {36, 0, "Strona czynności cywilnoprawnej (zaznaczyć właściwy kwadrat):"},
                       {36, 1, "1. zbywca"},
                       {36, 2, "2. nabywca"},
                       {36, 3, "3. inna strona"},
                       {37, 0, "Przedmiot opodatkowania (zaznaczyć właściwy kwadrat):"},
                       {37, 1, "1. umowa"},
                       {37, 2, "2. zmiana umowy"},
                       {37, 3, "3. orzeczenie sądu lub ugoda"},
                       {38, 0, "Miejsce położenia rzeczy lub miejsce wykonywania prawa majątkowego:"},
                       {38, 1, pcc1caption::TerytoriumRP},
                       {38, 2, pcc1caption::PozaTerytorium},
                       {39, 0, "Miejsce dokonania czynności cywilnoprawnej:"},
                       {39, 1, pcc1caption::TerytoriumRP},
                       {39, 2, pcc1caption::PozaTerytorium},
                       {40, 0, "Określenie przedmiotu opodatkowania i treść czynności cywilnoprawnej"},
                       {41, 0, "Podatnik korzysta ze zwolnienia od podatku:"},
                       {41, 1, common::Tak1},
                       {41, 2, common::Nie2},
                       {42, 0, "Umowa sprzedaży"},
                       {45, 0, "Umowa zamiany"},
                       {48, 0, "Umowa pożyczki lub depozytu nieprawidłowego"},
                       {51, 0, "Umowa darowizny - w części dotyczącej przejęcia długów i ciężarów"},
                       {54, 0, "Umowa renty"},
                       {57, 0, "Ustanowienie odpłatnego użytkowania, w tym nieprawidłowego"},
                       {60, 0, "Inna (wymienić jaka):"},
                       {63, 0, "Kwota należnego podatku (suma kwot z kol. d)"},
                       {64, 0, "Podstawa opodatkowania dotyczy (zaznaczyć właściwy kwadrat):"},
                       {64, 1, "1. zawarcia umowy spółki"},
                       {64, 2, "2. zwiększenia majątku spółki"},
                       {64, 3, "3. dopłat"},
                       {64, 4, "4. pożyczki udzielonej spółce przez wspólnika"},
                       {64, 5, "5. oddania spółce rzeczy lub praw majątkowych do nieodpłatnego używania"},
                       {64, 6, "6. przekształcenia spółek"},
                       {64, 7, "7. przeniesienia siedziby spółki kapitałowej na terytorium RP"},
                       {65, 0,
                        "Podstawa opodatkowania ustalona zgodnie z art. 6 ust. 1 pkt 8 ustawy (po "
                        "zaokrągleniu do pełnych złotych)"},
                       {66, 0, "Kwota kapitału zakładowego zwolniona z podatku"},
                       {67, 0, "Opłaty i koszty związane z zawarciem umowy spółki lub jej zmianą"}}},
    TCaptionTable<12>{{{68, 0, "Wartość niematerialnych i prawnych przeznaczonych na pokrycie kapitału"},
                       {69, 0, "Kwota kapitału zakładowego przekazana na cele określone w ustawie"},
                       {70, 0, "Inne odliczenia"},
                       {71, 0, "Razem odliczenia (suma kwot z poz. 67 do 70)"},
                       {72, 0, "Podstawa obliczenia podatku (poz. 65 - poz. 66 - poz. 71)"},
                       {73, 0, "Kwota należnego podatku (po zaokrągleniu do 10 groszy)"},
                       {74, 0, "Kwota podatku do zapłaty (poz. 63 lub poz. 73)"},
                       {84, 0, "Liczba załączników PCC-1/A"},
                       {85, 0, common::Imie},
                       {86, 0, common::Nazwisko},
                       {87, 0, "Data wypełnienia deklaracji (dzień - miesiąc - rok)"},
                       {88, 0, "Podpis podatnika"}}},
    AddressCaptions(11), AddressCaptions(26), pcccaption::DomesticAddressCaptions(75),
    ShiftedCaptions(pcc1caption::Representative, 89), ShiftedCaptions(pcc1caption::Representative, 93),
    ShiftedCaptions(pcc1caption::Representative, 97), ShiftedCaptions(pcc1caption::Representative, 101),
    ShiftedCaptions(pcc1caption::Representative, 105));

// The entry screen names the NIPs, the date and the boxed positions shortly, and the gift's
// row and the deductions of part F.2 in its own words.
inline constexpr auto Pcc1ScreenCaptions = RewordedCaptions(
    Pcc1Captions,
    {{1, 0, "NIP"},
     {2, 0, "NIP"},
     {5, 0, "Data dokonania czynności"},
     {7, 0, "Rodzaj podatnika"},
     {10, 0, "REGON * / PESEL **"},
     {21, 0, "Podmiot składający deklarację"},
     {22, 0, "Rodzaj podatnika"},
     {25, 0, "REGON * / PESEL **"},
     {36, 0, "Strona czynności cywilnoprawnej"},
     {37, 0, "Przedmiot opodatkowania"},
     {38, 0, "Miejsce położenia rzeczy lub miejsce wykonywania prawa majątkowego"},
     {39, 0, "Miejsce dokonania czynności cywilnoprawnej"},
     {41, 0, "Podatnik korzysta ze zwolnienia od podatku"},
     {51, 0, "Umowa darowizny - w części dotyczącej przejęcia przez obdarowanego długów i ciężarów"},
     {63, 0, "Kwota należnego podatku (suma kwot z kolumny d)"},
     {64, 0, "Podstawa opodatkowania dotyczy"},
     {65, 0, "Podstawa opodatkowania (po zaokrągleniu do pełnych złotych)"},
     {69, 0, "Kwota kapitału przekazana na cele określone w ustawie"},
     {84, 0, "Liczba dołączonych załączników PCC-1/A"},
     {87, 0, "Data wypełnienia"}});

// The first string is the part's mark, the second its printed heading and the third, where given,
// the entry screen's wording. Most third strings only change the capitals, but some differ in
// substance: F.1 is printed as transactions other than a company contract, while the screen calls
// it the calculation of the tax due, and I.2 and I.4 are written out more fully. When a printed
// heading changes, its third string has to be changed separately. The size 24 has to follow the
// number of entries.
inline constexpr THeadingTable<24> Pcc1Headings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI", "Miejsce składania deklaracji"},
    {"B.", "DANE PODATNIKA DOKONUJĄCEGO ZAPŁATY I NIEZWOLNIONEGO OD PODATKU",
     "Dane podatnika dokonującego zapłaty i niezwolnionego od podatku"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **"},
    {"C.", "DANE POZOSTAŁYCH PODATNIKÓW", "Dane pozostałych podatników"},
    {"C.1.", "DANE IDENTYFIKACYJNE"},
    {"C.2.", "ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **"},
    {"D.", "PRZEDMIOT OPODATKOWANIA I TREŚĆ CZYNNOŚCI CYWILNOPRAWNEJ",
     "Przedmiot opodatkowania i treść czynności cywilnoprawnej"},
    {"E.", "INFORMACJA O ZWOLNIENIU OD PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH",
     "Informacja o zwolnieniu od podatku od czynności cywilnoprawnych"},
    {"F.", "OBLICZENIE NALEŻNEGO PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH"},
    {"F.1.", "CZYNNOŚCI CYWILNOPRAWNE Z WYJĄTKIEM UMOWY SPÓŁKI / ZMIANY UMOWY",
     "Obliczenie należnego podatku od czynności cywilnoprawnej"},
    {"F.2.", "OBLICZENIE NALEŻNEGO PODATKU OD UMOWY SPÓŁKI / ZMIANY UMOWY"},
    {"F.2.1.", "OKREŚLENIE PODSTAWY OPODATKOWANIA"},
    {"F.2.2.", "ODLICZENIA OD PODSTAWY OPODATKOWANIA - ART.6 UST.9 USTAWY"},
    {"F.2.3.", "OBLICZENIE NALEŻNEGO PODATKU"},
    {"F.3.", "PODATEK DO ZAPŁATY"},
    {"G.", "INFORMACJE DODATKOWE", "Informacje dodatkowe"},
    {"H.", "INFORMACJA O ZAŁĄCZNIKACH", "Informacja o załącznikach"},
    {"I.", "OŚWIADCZENIE I PODPISY"},
    {"I.1.", "OŚWIADCZENIE PODATNIKA WYMIENIONEGO W CZĘŚCI B",
     "Oświadczenie podatnika wymienionego w części B"},
    {"I.2.", "OŚWIADCZENIA OSÓB REPREZENTUJĄCYCH PODATNIKA Z CZĘŚCI B",
     "Oświadczenia osób reprezentujących podatnika wymienionego w części B"},
    {"I.3.", "OŚWIADCZENIE PODATNIKA WYMIENIONEGO W CZĘŚCI C",
     "Oświadczenie podatnika wymienionego w części C"},
    {"I.4.", "OŚWIADCZENIA OSÓB REPREZENTUJĄCYCH PODATNIKA Z CZĘŚCI C",
     "Oświadczenia osób reprezentujących podatnika wymienionego w części C"},
    {"J.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};

// Texts are looked up by key, so a key is part of the contract with the page or screen that asks
// for it, while the wording is free to change. A third string is again the screen's version. The
// column heads of F.1 end with a line break and the letters a to d; the screen's versions drop the
// letters, yet the captions of 63 refer to column d, so the letters must stay in step with them.
// The line breaks in notes separate its four paragraphs. The advice quotes position 74 literally
// and does not follow a renumbering. The office's texts are appended from the block in
// PccCaptions.h.
inline constexpr auto Pcc1Texts = JoinedTexts(
    TTextTable<21>{{
        {"symbol", "PCC-1"},
        {"tab.identification", common::DaneIdentyfikacyjne},
        {"tab.others", "Dane ident. cd."},
        {"tab.subject", "Przedmiot opodatkowania"},
        {"tab.tax", "Podatek"},
        {"tab.tax.continued", "Podatek cd."},
        {"tab.statements", "Oświadczenia"},
        EditionMarkText,
        {"title", "DEKLARACJA W SPRAWIE PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH"},
        {"notes", "Podstawa prawna: Art. 10 ust. 1 ustawy z dnia 9 września 2000 r. o podatku od czynności "
                  "cywilnoprawnych (Dz. U. z 2005 r. Nr 41, poz. 399, z późn. zm.).\n"
                  "Składający: Podatnicy podatku od czynności cywilnoprawnych, z wyjątkiem podatników "
                  "dokonujących zapłaty podatku na rachunek płatnika.\n"
                  "Termin składania: W terminie 14 dni od dnia powstania obowiązku podatkowego.\n"
                  "Miejsce składania: Urząd skarbowy właściwy ze względu na miejsce położenia rzeczy lub "
                  "miejsce wykonywania prawa majątkowego, siedzibę lub miejsce zamieszkania nabywcy albo "
                  "siedzibę spółki."},
        {"B.notNatural", "* - dotyczy podatnika niebędącego osobą fizyczną"},
        {"B.natural", "** - dotyczy podatnika będącego osobą fizyczną"},
        {"C.note", "Część C wypełnia się w przypadku, gdy obowiązek podatkowy ciąży solidarnie na kilku "
                   "podatnikach. Dane pozostałych podatników wykazuje się w załączniku PCC-1/A."},
        {"F.1.kind", "Rodzaj czynności cywilnoprawnej\n\na", "Rodzaj czynności cywilnoprawnej"},
        {"F.1.base",
         "Podstawa opodatkowania określona zgodnie z art. 6 ustawy (po zaokrągleniu do pełnych złotych)\nb",
         "Podstawa opodatkowania (art. 6), po zaokrągleniu do pełnych złotych"},
        {"F.1.rate", "Stawka podatku określona zgodnie z art. 7 ustawy\nc", "Stawka podatku (art. 7)"},
        {"F.1.tax",
         "Kwota należnego podatku obliczona zgodnie z art. 7 ustawy (po zaokrągleniu do 10 groszy)\nd",
         "Obliczony należny podatek"},
        {"G.note", "Adres położenia rzeczy lub miejsca wykonywania prawa majątkowego - należy wypełnić, gdy "
                   "jest inny niż adres podany w części B."},
        {"H.attached", "Liczba dołączonych załączników"},
        {"advice.heading", "Pouczenie"},
        {"advice", "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 74 lub wpłacenia jej w "
                   "niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu "
                   "wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu "
                   "egzekucyjnym w administracji."},
    }},
    pcccaption::Office);

// Each pair gives a position and the number of the point of its first box; further boxes follow
// on. Position 7 has two boxes, 108 and 109, so 21 starts at 110; its four take 110 to 113, and 22
// starts at 114. The numbers cannot simply be computed from the captions: 41 has two captioned
// boxes from 126, but 64 starts at 129, not 128. The seven boxes of 64 then reach 135. A position
// given boxes in Pcc1Captions needs a pair here too, and a shift in the table of points moves
// every later pair.
inline constexpr BoxRecords Pcc1_3Boxes[] = {{7, 108},  {21, 110}, {22, 114}, {36, 116}, {37, 119},
                                             {38, 122}, {39, 124}, {41, 126}, {64, 129}};
// The bases of part F.1's rows and of a company contract (65) in whole zloty.
inline constexpr TPoleRun Pcc1Zlote[] = {{42, 60, 3}, {65, 65}};
// The run {42, 60, 3} steps by three because each row of F.1 holds a base, a rate and a tax: it
// yields 42, 45, 48 and so on to 60, and passes over the positions between them. The tax amounts,
// such as 44 in the first row, are rounded to 10 groszy and so must stay out of the whole-zloty
// runs, as must 73. A row added to F.1 needs the end of the run moved along with its caption.
inline constexpr TAmountFormats Pcc1Formats{Pcc1Zlote};
inline constexpr PccSheet Pcc1_3Sheet{
    {Pcc1Wsp, Pcc1Captions, Pcc1ScreenCaptions, Pcc1Headings, Pcc1Texts}, Pcc1_3Boxes, Pcc1Formats, "3"};

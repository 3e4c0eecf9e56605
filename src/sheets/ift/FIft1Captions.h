#pragma once

// The captions of the IFT-1/IFT-1R form, edition 5, as the entry screen and the report page
// both show them. Boxes 1 and 2 are those of position 7; the row of part D and its kind of
// income caption the row's first position (33, 37, ...), the other three positions of a row
// printing their number only. The screen words some captions shorter (Ift1ScreenCaptions).
// The form's own texts (Ift1Texts) are its symbol and title, the legal basis under the
// head, the notes of parts B and C, the column heads of part D, the statement and the
// frames that carry no position.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"
#include "sheets/ift/FIft1Wsp.h"
#include "sheets/ift/Ift1Sheet.h"

inline constexpr auto Ift1Captions = JoinedCaptions(
    TCaptionTable<67>{{
        {1, 0, "Identyfikator podatkowy NIP płatnika"},
        {2, 0, common::NrDokumentu},
        {3, 0, "Data przekazania"},
        {4, 0, "od (dzień - miesiąc - rok)"},
        {5, 0, "do (dzień - miesiąc - rok)"},
        {6, 0, common::UrzadInformacji},
        {7, 0, "Rodzaj płatnika/podmiotu (zaznaczyć właściwy kwadrat):"},
        {7, 1, "1. płatnik/podmiot niebędący osobą fizyczną"},
        {7, 2, common::OsobaFizyczna},
        {8, 0, common::Nazwa},
        {19, 0, common::Nazwisko},
        {20, 0, common::Imie},
        {21, 0, common::ImieOjca},
        {22, 0, common::ImieMatki},
        {23, 0, "Data urodzenia (dzień - miesiąc - rok)"},
        {24, 0, "Miejsce urodzenia"},
        {25, 0, "Numer identyfikacyjny podatnika"},
        {26, 0, "Rodzaj numeru identyfikacyjnego"},
        {27, 0, address::Kraj},
        {28, 0, address::Miejscowosc},
        {29, 0, address::KodPocztowy},
        {30, 0, address::Ulica},
        {31, 0, address::NrDomu},
        {32, 0, address::NrLokalu},
        {33, 0, "D.1. Przychody z tytułu żeglugi morskiej i śródlądowej oraz transportu lotniczego"},
        {34, 0, ""},
        {35, 0, ""},
        {36, 0, ""},
        {37, 0, "D.2. Dywidendy"},
        {38, 0, ""},
        {39, 0, ""},
        {40, 0, ""},
        {41, 0, "D.3. Odsetki"},
        {42, 0, ""},
        {43, 0, ""},
        {44, 0, ""},
        {45, 0, "D.4. Należności licencyjne"},
        {46, 0, ""},
        {47, 0, ""},
        {48, 0, ""},
        {49, 0, "D.5. Dochody z wolnych zawodów"},
        {50, 0, ""},
        {51, 0, ""},
        {52, 0, ""},
        {53, 0, "D.6. Wynagrodzenie dyrektorów"},
        {54, 0, ""},
        {55, 0, ""},
        {56, 0, ""},
        {57, 0, "D.7. Dochody z działalności artystycznej lub sportowej"},
        {58, 0, ""},
        {59, 0, ""},
        {60, 0, ""},
        {61, 0, "D.8. Emerytury, renty i inne świadczenia"},
        {62, 0, ""},
        {63, 0, ""},
        {64, 0, ""},
        {65, 0, "D.9. Inne dochody"},
        {66, 0, ""},
        {67, 0, ""},
        {68, 0, ""},
        {69, 0,
         "D.10. Przychody określone zgodnie z art. 29-30a ustawy o podatku dochodowym od osób fizycznych"},
        {70, 0, ""},
        {71, 0, ""},
        {72, 0, ""},
        {73, 0, common::Imie},
        {74, 0, common::Nazwisko},
        {75, 0, "Data wypełnienia informacji (dzień - miesiąc - rok)"},
    }},
    AddressCaptions(9));

// The symbols of the kinds of income of part D, row by row.
inline constexpr const char* Ift1IncomeSymbols[] = {"8",  "10", "11", "12", "14",
                                                    "16", "17", "18", "21", "99"};

inline constexpr auto Ift1ScreenCaptions =
    RewordedCaptions(Ift1Captions, {
                                       {2, 0, common::NumerDokumentu},
                                       {3, 0, "Data przekazania "},
                                       {4, 0, "4,5. Informacja za okres [Od-Do]"},
                                       {5, 0, ""},
                                       {7, 0, "Rodzaj płatnika/podmiotu"},
                                       {23, 0, "Data urodzenia"},
                                       {69, 0, "D.10. Przychody określone zgodnie z art. 29-30a ustawy"},
                                       {75, 0, "Data wypełnienia"},
                                   });

inline constexpr THeadingTable<10> Ift1Headings = {{
    {"A.", "MIEJSCE SKŁADANIA INFORMACJI"},
    {"B.", "DANE PŁATNIKA/PODMIOTU WYPŁACAJĄCEGO NALEŻNOŚĆ",
     "Dane płatnika/podmiotu wypłacającego należność"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **"},
    {"C.", "DANE ODBIORCY NALEŻNOŚCI", "Dane odbiorcy należności"},
    {"C.1.", "DANE IDENTYFIKACYJNE"},
    {"C.2.", "ADRES ZAMIESZKANIA"},
    {"D.", "RODZAJE PRZYCHODÓW (DOCHODÓW) I WYSOKOŚĆ POBRANEGO ZRYCZAŁTOWANEGO PODATKU"},
    {"E.", "OŚWIADCZENIE PŁATNIKA/PODMIOTU LUB OSOBY WYZNACZONEJ PRZEZ PŁATNIKA/PODMIOT"},
    {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};

inline constexpr TTextTable<19> Ift1Texts = {{
    {"symbol", "IFT-1/IFT-1R"},
    {"tab.identification", common::DaneIdentyfikacyjne},
    {"title", "INFORMACJA O WYSOKOŚCI PRZYCHODU (DOCHODU) UZYSKANEGO PRZEZ OSOBY NIEMAJĄCE MIEJSCA "
              "ZAMIESZKANIA LUB SIEDZIBY NA TERYTORIUM RZECZYPOSPOLITEJ POLSKIEJ"},
    {"period", "Informacja za okres"},
    {"notes",
     "Podstawa prawna: Art. 26 ust. 3a i art. 42 ust. 2 pkt 2 ustawy z dnia 26 lipca 1991 r. o podatku "
     "dochodowym od osób fizycznych oraz art. 26 ust. 3 pkt 2 ustawy z dnia 15 lutego 1992 r. o podatku "
     "dochodowym od osób prawnych.\n"
     "Składający: Płatnicy (podmioty) wypłacający należności osobom niemającym miejsca zamieszkania lub "
     "siedziby na terytorium Rzeczypospolitej Polskiej.\n"
     "Termin składania: Do końca trzeciego miesiąca roku następującego po roku podatkowym, a na wniosek "
     "podatnika w terminie 14 dni od dnia złożenia wniosku.\n"
     "Miejsce składania: Urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy w sprawach "
     "opodatkowania osób zagranicznych."},
    {"B.notNatural", "* - płatnik/podmiot niebędący osobą fizyczną"},
    {"B.natural", "** - płatnik/podmiot będący osobą fizyczną"},
    {"C.1.note", "Dane osoby, która uzyskała przychód (dochód) i od której pobrano zryczałtowany podatek."},
    {"D.symbol", "Symbol"},
    {"D.kind", "Rodzaj przychodu (dochodu)", "Rodzaj przychodu"},
    {"D.exempt", "Przychód (dochód) zwolniony od podatku", "Przychód zwolniony"},
    {"D.taxable", "Przychód (dochód) podlegający opodatkowaniu", "Przychód do opodatkowania"},
    {"D.rate", "Stawka podatku (%)", "Stawka %"},
    {"D.tax", "Kwota pobranego podatku", "Podatek pobrany"},
    {"E.statement", "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za "
                    "podanie danych niezgodnych z rzeczywistością."},
    {"E.signature", "Podpis płatnika/osoby wyznaczonej przez płatnika"},
    {"office.remarks", common::UwagiUrzedu},
    {"office.id", common::IdentyfikatorPrzyjmujacego},
    {"office.signature", common::PodpisPrzyjmujacego},
}};

// Of each row of part D (33 + 4k), the exempt and the taxable income and the tax in whole
// zloty; the rate with its decimals.
inline constexpr TPoleRun Ift1Zlote[] = {{33, 72, 4}, {34, 72, 4}, {36, 72, 4}};
inline constexpr TAmountFormats Ift1Formats{Ift1Zlote};
inline constexpr Ift1Sheet Ift1_5Sheet{
    .Form = {Ift1Wsp, Ift1Captions, Ift1ScreenCaptions, Ift1Headings, Ift1Texts},
    .IncomeSymbols = Ift1IncomeSymbols,
    .Purpose = 76,
    .Version = "5",
    .Formats = Ift1Formats};

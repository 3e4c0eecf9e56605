#pragma once

// The captions of the IFT-1/IFT-1R form, edition 5, as the entry screen and the report page
// both show them. Boxes 1 and 2 are those of position 7; the kind of income of a row of
// part D captions the row's first position (33, 37, ...), the form numbering the row itself.

#include "sheets/SheetCaptions.h"

inline constexpr auto Ift1Captions = JoinedCaptions(
    TCaptionTable<29>{{
        {1, 0, "Identyfikator podatkowy NIP płatnika"},
        {6, 0, common::UrzadInformacji},
        {7, 1, "1. płatnik/podmiot niebędący osobą fizyczną"},
        {7, 2, common::OsobaFizyczna},
        {8, 0, common::Nazwa},
        {19, 0, common::Nazwisko},
        {20, 0, common::Imie},
        {21, 0, common::ImieOjca},
        {22, 0, common::ImieMatki},
        {24, 0, "Miejsce urodzenia"},
        {25, 0, "Numer identyfikacyjny podatnika"},
        {26, 0, "Rodzaj numeru identyfikacyjnego"},
        {27, 0, address::Kraj},
        {28, 0, address::Miejscowosc},
        {29, 0, address::KodPocztowy},
        {30, 0, address::Ulica},
        {31, 0, address::NrDomu},
        {32, 0, address::NrLokalu},
        {33, 0, "Przychody z tytułu żeglugi morskiej i śródlądowej oraz transportu lotniczego"},
        {37, 0, "Dywidendy"},
        {41, 0, "Odsetki"},
        {45, 0, "Należności licencyjne"},
        {49, 0, "Dochody z wolnych zawodów"},
        {53, 0, "Wynagrodzenie dyrektorów"},
        {57, 0, "Dochody z działalności artystycznej lub sportowej"},
        {61, 0, "Emerytury, renty i inne świadczenia"},
        {65, 0, "Inne dochody"},
        {73, 0, common::Imie},
        {74, 0, common::Nazwisko},
    }},
    AddressCaptions(9));
static_assert(CaptionsOrdered(Ift1Captions));

// The symbols of the kinds of income of part D, row by row.
inline constexpr const char* Ift1IncomeSymbols[] = {"8",  "10", "11", "12", "14",
                                                    "16", "17", "18", "21", "99"};

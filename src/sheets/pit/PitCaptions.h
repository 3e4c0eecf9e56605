#pragma once

// The captions the PIT forms print word for word in more than one edition, or in more than
// one position of an edition (the rows of the businesses and of the rentals), named once
// for the editions' caption tables and for the few descriptions shared by editions that
// word them differently.

#include "sheets/SheetCaptions.h"

#include <cstddef>

namespace pitcaption {

// The header, the taxpayer or payer and the address.
inline constexpr const char* NipPlatnika = "Numer Identyfikacji Podatkowej płatnika";
inline constexpr const char* MiesiacRok = "Miesiąc - rok";
inline constexpr const char* RodzajPlatnika = "Rodzaj płatnika (zaznaczyć właściwy kwadrat):";
inline constexpr const char* DataUrodzenia = "Data urodzenia";
inline constexpr const char* Regon = "Identyfikator REGON";

// A business or a rental of PIT-5: who and where, its share and its figures.
inline constexpr const char* MiejsceDzialalnosci = "Miejsce prowadzenia działalności";
inline constexpr const char* Udzial = "Udział";
inline constexpr const char* Przychod = "Przychód";
inline constexpr const char* Koszty = "Koszty";
inline constexpr const char* RodzajDzialalnosci = "Rodzaj działalności";
inline constexpr const char* NumerZezwolenia = "Numer zezwolenia";
inline constexpr const char* DataZezwolenia = "Data wydania zezwolenia";
inline constexpr const char* DataRozpoczecia = "Data rozpoczęcia działalności";
inline constexpr const char* Zasady =
    "Zasady prowadzenia działalności gospodarczej (zaznaczyć właściwy kwadrat):";
inline constexpr const char* NieKorzysta = "1. podatnik nie korzysta ze zwolnień i preferencji";
inline constexpr const char* Preferencje = "2. podatnik korzysta z preferencji";
inline constexpr const char* Zwolnienie = "3. podatnik korzysta ze zwolnienia";
inline constexpr const char* DochodZwolniony = "Dochód zwolniony od podatku";
inline constexpr const char* Zwiekszajaca =
    "Kwota zwiększająca podstawę opodatkowania / zmniejszająca stratę";
inline constexpr const char* ZrodloPrzychodu = "Źródło przychodu";
inline constexpr const char* MiejscePolozenia = "Miejsce położenia źródła przychodu";

// The rows of the tax and the advance.
inline constexpr const char* PodajRodzaj = "Podać rodzaj:";
inline constexpr const char* StratyLatUbieglych = "Straty z lat ubiegłych";
inline constexpr const char* PodstawaZlote =
    "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)";
inline constexpr const char* PodatekPoOdliczeniach = "Podatek po odliczeniach od początku roku";
inline constexpr const char* ZaliczkaZlote =
    "Należna zaliczka za miesiąc (po zaokrągleniu do pełnych złotych)";
inline constexpr const char* ZaliczkaGrosze =
    "Należna zaliczka za miesiąc (po zaokrągleniu do pełnych dziesiątek groszy)";
inline constexpr const char* ZaliczkaZlotego =
    "Należna zaliczka za miesiąc (po zaokrągleniu do pełnego złotego)";
inline constexpr const char* ZaliczkiOdPoczatku = "Suma należnych zaliczek od początku roku";
inline constexpr const char* KwotaZDecyzji = "Kwota wynikająca z decyzji organu podatkowego";
inline constexpr const char* ZrealizowanaWczesniej = "Kwota zrealizowana w poprzednich miesiącach";
inline constexpr const char* DoZrealizowania = "Kwota do zrealizowania w niniejszej deklaracji";
inline constexpr const char* Remanentowy =
    "Należny zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego";
inline constexpr const char* NumeryDecyzji = "Numer(-y) decyzji organu podatkowego";
inline constexpr const char* DatyDecyzji = "Data(-y) decyzji organu podatkowego (dzień-miesiąc-rok)";
inline constexpr const char* ZaliczkaPoOgraniczeniu = "Zaliczka po ograniczeniu";
inline constexpr const char* KwotaDoZaplaty = "Kwota do zapłaty";
inline constexpr const char* Pit5A = "PIT-5/A";
inline constexpr const char* Pit5X = "PIT-5/X";
inline constexpr const char* Remanent = "Remanent likwidacyjny";

// The blocks of PIT-5 and PIT-5L repeated for each business, business in a special economic
// zone and rental, from the block's first position (see ShiftedCaptions).
inline constexpr TCaptionTable<7> Business = {{
    {0, 0, common::NazwaPelna},
    {1, 0, MiejsceDzialalnosci},
    {2, 0, Udzial},
    {3, 0, Przychod},
    {4, 0, Koszty},
    {5, 0, common::Dochod},
    {6, 0, common::Strata},
}};
inline constexpr TCaptionTable<14> ZoneBusiness = {{
    {0, 0, common::NazwaPelna},
    {1, 0, MiejsceDzialalnosci},
    {2, 0, NumerZezwolenia},
    {3, 0, DataZezwolenia},
    {4, 0, DataRozpoczecia},
    {5, 1, NieKorzysta},
    {5, 2, Preferencje},
    {5, 3, Zwolnienie},
    {6, 0, Udzial},
    {7, 0, Przychod},
    {8, 0, Koszty},
    {9, 0, common::Dochod},
    {10, 0, common::Strata},
    {11, 0, DochodZwolniony},
}};
inline constexpr TCaptionTable<7> Rental = {{
    {0, 0, ZrodloPrzychodu},
    {1, 0, MiejscePolozenia},
    {2, 0, Udzial},
    {3, 0, Przychod},
    {4, 0, Koszty},
    {5, 0, common::Dochod},
    {6, 0, common::Strata},
}};

} // namespace pitcaption

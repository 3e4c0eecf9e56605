#pragma once

// The captions the PIT forms print word for word in more than one edition, or in more than
// one position of an edition (the rows of the businesses and of the rentals), named once
// for the editions' caption tables and for the few descriptions shared by editions that
// word them differently.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"

namespace pitcaption {

// The header, the taxpayer or payer and the address.
inline constexpr const char* NipPlatnika = "Numer Identyfikacji Podatkowej płatnika";
inline constexpr const char* MiesiacRok = "Miesiąc - rok";
inline constexpr const char* RodzajPlatnika = "Rodzaj płatnika (zaznaczyć właściwy kwadrat):";
inline constexpr const char* DataUrodzenia = "Data urodzenia";
inline constexpr const char* Regon = "Identyfikator REGON";

// The payer of PIT-8A and PIT-11/8B: the NIP, the kind of payer, the name and the address;
// the entry screens name the NIP and the kind in short.
inline constexpr auto Payer = JoinedCaptions(TCaptionTable<5>{{
                                                 {1, 0, NipPlatnika},
                                                 {7, 0, "Rodzaj płatnika (zaznaczyć właściwy kwadrat)"},
                                                 {7, 1, "1. płatnik niebędący osobą fizyczną"},
                                                 {7, 2, common::OsobaFizyczna},
                                                 {8, 0, common::NazwaLubNazwisko},
                                             }},
                                             AddressCaptions(9));
inline constexpr TSheetCaption PayerOnScreen[] = {
    {1, 0, "NIP"},
    {7, 0, "Rodzaj płatnika"},
    {7, 1, "1. płatnik niebędący osobą fizyczną"},
};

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
// zone and rental, from the block's first position (see ShiftedCaptions). Each ends in the
// same five figures: the share, the income, the costs, the profit and the loss.
inline constexpr TCaptionTable<5> Figures = {{
    {0, 0, Udzial},
    {1, 0, Przychod},
    {2, 0, Koszty},
    {3, 0, common::Dochod},
    {4, 0, common::Strata},
}};
inline constexpr auto Business = JoinedCaptions(TCaptionTable<2>{{
                                                    {0, 0, common::NazwaPelna},
                                                    {1, 0, MiejsceDzialalnosci},
                                                }},
                                                ShiftedCaptions(Figures, 2));
inline constexpr auto ZoneBusiness = JoinedCaptions(TCaptionTable<9>{{
                                                        {0, 0, common::NazwaPelna},
                                                        {1, 0, MiejsceDzialalnosci},
                                                        {2, 0, NumerZezwolenia},
                                                        {3, 0, DataZezwolenia},
                                                        {4, 0, DataRozpoczecia},
                                                        {5, 1, NieKorzysta},
                                                        {5, 2, Preferencje},
                                                        {5, 3, Zwolnienie},
                                                        {11, 0, DochodZwolniony},
                                                    }},
                                                    ShiftedCaptions(Figures, 6));
inline constexpr auto Rental = JoinedCaptions(TCaptionTable<2>{{
                                                  {0, 0, ZrodloPrzychodu},
                                                  {1, 0, MiejscePolozenia},
                                              }},
                                              ShiftedCaptions(Figures, 2));
// A business of the later editions, which print its NIP and REGON before it.
inline constexpr auto NumberedBusiness = JoinedCaptions(TCaptionTable<2>{{
                                                            {0, 0, common::Nip},
                                                            {1, 0, Regon},
                                                        }},
                                                        ShiftedCaptions(Business, 2));

// The head of the later editions of PIT-5 and PIT-5L: the NIP, the document's number, its
// status and the period.
inline constexpr TCaptionTable<4> Head = {{
    {1, 0, common::Nip},
    {2, 0, common::NrDokumentu},
    {3, 0, common::Status},
    {4, 0, MiesiacRok},
}};
// The office, the taxpayer's surname, first name, date of birth and address, alike on
// every edition of PIT-5 and PIT-5L.
inline constexpr auto Taxpayer = JoinedCaptions(TCaptionTable<4>{{
                                                    {5, 0, common::Urzad},
                                                    {6, 0, common::Nazwisko},
                                                    {7, 0, common::PierwszeImie},
                                                    {8, 0, "Data urodzenia (dzień-miesiąc-rok)"},
                                                }},
                                                AddressCaptions(9));
// Page 1's rows of PIT-5 after the address, alike on every edition: the sources of income
// and part D; and how every edition's screen words some of them and the date of birth.
inline constexpr TCaptionTable<6> Pit5Sources = {{
    {19, 0, "1. Pozarolnicza działalność gospodarcza"},
    {23, 0, "2. Najem, podnajem, dzierżawa, poddzierżawa i inne umowy o podobnym charakterze"},
    {27, 0, "3. Razem (suma kwot z wierszy 1 i 2)"},
    {31, 0, "Dochód zwolniony od podatku"},
    {32, 0, StratyLatUbieglych},
    {33, 0, "Dochód po odliczeniu dochodu zwolnionego i strat (poz. 29 - poz. 31 - poz. 32)"},
}};
inline constexpr TSheetCaption Pit5SourcesOnScreen[] = {
    {8, 0, DataUrodzenia},
    {23, 0, "2. Najem, podnajem, dzierżawa i inne umowy o podobnym charakterze"},
    {27, 0, "RAZEM"},
    {31, 0, "Dochód zwolniony od podatku na podstawie ustawy"},
};
// The signature and the office's part of PIT-5 from position first.
constexpr auto Pit5Signed(int first) {
    return JoinedCaptions(TCaptionTable<1>{{{static_cast<std::int16_t>(first), 0, "Podpis podatnika"}}},
                          OfficeCaptions(first + 1));
}

// The titles of the rows of a source's figures and of a contribution on the PIT-5 and PIT-5L
// entry screens (the older screens name the taken-over row in short).
inline constexpr const char* ZPoprzedniejDeklaracji = "Z poprzedniej deklaracji";
inline constexpr const char* ZPoprzedniejDekl = "Z poprzedniej dekl.";
inline constexpr const char* AktualnyMiesiac = "Aktualny miesiąc";
inline constexpr const char* OdPoczatkuRoku = "Od początku roku";
inline constexpr const char* KwotaZPoprzedniej = " - kwota z poprzedniej deklaracji";
inline constexpr const char* BiezacyMiesiac = " - bieżący miesiąc";

// The headings of the taxpayer's parts and of the income, alike on every edition of PIT-5
// and PIT-5L.
inline constexpr THeadingTable<5> TaxpayerHeadings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI"},
    {"B.", "DANE PODATNIKA"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES ZAMIESZKANIA"},
    {"C.", "USTALENIE DOCHODU / STRATY"},
}};
// The taxpayer's parts as the older editions' screens word them, in small letters.
inline constexpr ScreenHeading TaxpayerInSmall[] = {{"A.", "Miejsce składania deklaracji"},
                                                    {"B.", "Dane podatnika"},
                                                    {"B.1.", "Dane identyfikacyjne"},
                                                    {"B.2.", "Adres zamieszkania"}};
// The rows of the tax, the advance and its limitation and the attachments that every
// edition of PIT-5L words alike.
inline constexpr TCaptionTable<25> Pit5LRows = {{
    // clang-format off
    {19, 0, "Pozarolnicza działalność gospodarcza"}, {20, 0, ""}, {21, 0, ""}, {22, 0, ""},
    {23, 0, StratyLatUbieglych}, {24, 0, "Składki na ubezpieczenie społeczne"},
    {25, 0, "Dochód po odliczeniach (poz. 21 - poz. 23 - poz. 24)"},
    {26, 0, "Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"},
    {28, 0, "Podatek według stawki 19% od podstawy obliczenia podatku z poz. 27"},
    {29, 0, "Składka na ubezpieczenie zdrowotne"}, {30, 0, PodatekPoOdliczeniach},
    {31, 0, common::ZaliczkiPoprzednie}, {33, 0, ZaliczkiOdPoczatku}, {34, 0, NumeryDecyzji},
    {35, 0, DatyDecyzji}, {36, 0, KwotaZDecyzji}, {37, 0, ZrealizowanaWczesniej}, {38, 0, DoZrealizowania},
    {39, 0, ZaliczkaPoOgraniczeniu}, {40, 0, Remanentowy}, {41, 0, KwotaDoZaplaty},
    {42, 0, "Odsetki od wydatków na nabycie środków trwałych (art. 44 ust. 8 ustawy)"}, {79, 0, Pit5A},
    {80, 0, Pit5X}, {81, 0, Remanent},
    // clang-format on
}};

// The words of the PIT forms beside their positions that several forms print alike: the
// statement above a signature, the note that the amounts run from the year's start, the mark
// of a part going on over a page, the title of the monthly advance and the heads of the
// columns of income (PIT-5 and PIT-5L word their incomes and losses "b - c", their screens
// "b-c").
inline constexpr const char* Oswiadczenie =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
    "danych niezgodnych z rzeczywistością.";
inline constexpr const char* Narastajaco = "Kwoty należy podawać narastająco od początku roku.";
inline constexpr const char* Dalej = " (cd.)";
inline constexpr const char* NaZaliczke = "DEKLARACJA NA ZALICZKĘ MIESIĘCZNĄ NA PODATEK DOCHODOWY";
inline constexpr const char* ZrodlaPrzychodow = "Źródła przychodów";
inline constexpr const char* KosztyUzyskania = "Koszty uzyskania";
inline constexpr const char* KosztyPrzychodow = "Koszty uzyskania przychodów";
// The contributions the screens of PIT-5 and PIT-5L take over from the previous declaration.
inline constexpr const char* SkladkiSpoleczne = "Składki na ubezpieczenia społeczne";
inline constexpr const char* SkladkaZdrowotna = "Składka na ubezpieczenie zdrowotne";
inline constexpr const char* SkladkaPowszechna = "Składka na powszechne ubezpieczenie zdrowotne";
inline constexpr TTextTable<4> IncomeColumns = {{
    {"C.revenue", Przychod},
    {"C.costs", KosztyUzyskania, KosztyPrzychodow},
    {"C.income", "Dochód (b - c)", "Dochód (b-c)"},
    {"C.loss", "Strata (c - b)", "Strata (c-b)"},
}};

} // namespace pitcaption

#pragma once

// The captions of the PIT-5 form, edition 15, as its report pages print them: the header and
// the address, the sources of income, the deductions, the tax and the advance, the four
// businesses of part K, the two of part L (with the boxes of their rules), the two rentals of
// part M, the attachments, the signature and the office's part; and the headings of its
// parts. The entry screen words many rows otherwise: those are its screen variant.

#include "FPit5_15Wsp.h"
#include "Pit5Sheet.h"
#include "PitCaptions.h"
#include "sheets/AmountFormats.h"

namespace pit5_15 {

// A business of part L from its kind (position 0 here): its NIP and REGON, name, place and
// permit and its dates, the boxes of its rules, its figures, the income exempt and the amount
// raising the base.
inline constexpr auto ZoneRow =
    JoinedCaptions(TCaptionTable<14>{{
                       // clang-format off
                       {0, 0, pitcaption::RodzajDzialalnosci}, {1, 0, common::Nip}, {2, 0, pitcaption::Regon},
                       {3, 0, common::NazwaPelna}, {4, 0, pitcaption::MiejsceDzialalnosci},
                       {5, 0, pitcaption::NumerZezwolenia},
                       {6, 0, "Data wydania zezwolenia (dzień-miesiąc-rok)"},
                       {7, 0, "Data rozpoczęcia działalności (dzień-miesiąc-rok)"},
                       {8, 0, pitcaption::Zasady}, {8, 1, pitcaption::NieKorzysta},
                       {8, 2, pitcaption::Preferencje}, {8, 3, pitcaption::Zwolnienie},
                       {14, 0, pitcaption::DochodZwolniony}, {15, 0, pitcaption::Zwiekszajaca},
                       // clang-format on
                   }},
                   ShiftedCaptions(pitcaption::Figures, 9));

} // namespace pit5_15

inline constexpr auto Pit5_15Captions = JoinedCaptions(
    pitcaption::Head, pitcaption::Taxpayer, pitcaption::Pit5Sources, pitcaption::Pit5Signed(150),
    TCaptionTable<34>{{
        {34, 0, "Składki na ubezpieczenia społeczne"},
        {35, 0, "Inne odliczenia od dochodu"},
        {36, 0, pitcaption::PodajRodzaj},
        {37, 0, "Wydatki mieszkaniowe"},
        {38, 0, pitcaption::PodajRodzaj},
        {39, 0, "Kwota odliczeń"},
        {40, 0, "Dodatkowa obniżka dochodu z tytułu wydatków inwestycyjnych"},
        {41, 0, "Dochód z działalności prowadzonej na terenie specjalnej strefy ekonomicznej"},
        {42, 0,
         "Dochód po odliczeniach (poz. 33 - poz. 34 - poz. 35 - poz. 37 - poz. 39 - poz. 40 - poz. 41)"},
        // clang-format off
        {43, 0, "Kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"},
        {44, 0, pitcaption::PodstawaZlote}, {45, 0, "Podatek obliczony według skali"},
        {46, 0, "Składki na ubezpieczenie zdrowotne"}, {47, 0, "Ulgi inwestycyjne przyznane przed 1992 r."},
        {48, 0, "Ulgi z tytułu szkolenia uczniów lub pracowników"}, {49, 0, pitcaption::PodajRodzaj}, {50, 0, "Inne odliczenia od podatku"},
        {51, 0, pitcaption::PodatekPoOdliczeniach}, {52, 0, "Zaliczki należne za poprzednie miesiące"},
        {53, 0, pitcaption::ZaliczkaZlote}, {54, 0, "Zaliczki należne od początku roku"},
        {55, 0, pitcaption::NumeryDecyzji}, {56, 0, pitcaption::DatyDecyzji},
        {57, 0, "Kwota ograniczenia wynikająca z decyzji"},
        {58, 0, "Kwota ograniczenia zrealizowana w poprzednich miesiącach"},
        {59, 0, "Kwota ograniczenia zrealizowana w niniejszej deklaracji"},
        {60, 0, pitcaption::ZaliczkaPoOgraniczeniu},
        {61, 0, "Zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego"},
        {62, 0, pitcaption::KwotaDoZaplaty}, {63, 0, "Kwota odsetek od wydatków na nabycie środków trwałych"}, {146, 0, pitcaption::Pit5A},
        {147, 0, pitcaption::Pit5X}, {148, 0, common::SseM}, {149, 0, pitcaption::Remanent},
        // clang-format on
    }},
    ShiftedCaptions(pitcaption::NumberedBusiness, 64), ShiftedCaptions(pitcaption::NumberedBusiness, 73),
    ShiftedCaptions(pitcaption::NumberedBusiness, 82), ShiftedCaptions(pitcaption::NumberedBusiness, 91),
    ShiftedCaptions(pit5_15::ZoneRow, 100), ShiftedCaptions(pit5_15::ZoneRow, 116),
    ShiftedCaptions(pitcaption::Rental, 132), ShiftedCaptions(pitcaption::Rental, 139));

// The screen's words where they differ from the form's (edition 14's screen words them alike).
inline constexpr TSheetCaption Pit5Screen15Words[] = {
    // clang-format off
    {33, 0, "Dochód po odliczeniach (poz.29 - poz.31 - poz.32)"},
    {34, 0, "Składki na ubezpieczenia społeczne zapłacone od początku roku"},
    {35, 0, "Inne odliczenia od dochodu, od początku roku"},
    {41, 0, "Dochód zwolniony od podatku od początku roku"}, {42, 0, "Dochód po odliczeniu ulg i zwolnień"},
    {43, 0, "Kwoty zwiększające podstawę obliczenia podatku / zmniejszające stratę"},
    {45, 0, "J.1. Podatek od dochodu z poz.44, obliczony według skali"},
    {46, 0, "Składka na ubezpieczenie zdrowotne zapłacona od początku roku"},
    {48, 0, "Ulga z tytułu wyszkolenia uczniów"}, {52, 0, common::ZaliczkiPoprzednie},
    {54, 0, pitcaption::ZaliczkiOdPoczatku},
    {57, 0, "Kwota wynikająca z decyzji, zrealizowana wcześniej, do zrealizowania w tej deklaracji"},
    {61, 0, pitcaption::Remanentowy},
    {106, 0, pitcaption::DataZezwolenia}, {107, 0, pitcaption::DataRozpoczecia},
    {122, 0, pitcaption::DataZezwolenia}, {123, 0, pitcaption::DataRozpoczecia},
    // clang-format on
};
inline constexpr TCaptionTable<Pit5_15Captions.size()> Pit5_15ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Pit5_15Captions, pitcaption::Pit5SourcesOnScreen), Pit5Screen15Words);

// The headings of the parts as the form prints them and as the screen words them.
inline constexpr auto Pit5_15Headings = JoinedHeadings(
    ScreenWorded(pitcaption::TaxpayerHeadings,
                 {{"C.", "DOCHODY / STRATY ZE ŹRÓDEŁ PRZYCHODÓW OD POCZĄTKU ROKU"}}),
    THeadingTable<23>{{
        {"D.", "DOCHÓD PO ODLICZENIU DOCHODU ZWOLNIONEGO I STRAT"},
        {"E.", "ODLICZENIA OD DOCHODU", "ODLICZENIA OD DOCHODU - E.1. SKŁADKI I INNE ODLICZENIA"},
        {"E.1.", "ODLICZENIA OD DOCHODU"},
        {"E.2.", "ODLICZENIA OD DOCHODU WYDATKÓW MIESZKANIOWYCH",
         "ODLICZENIA Z TYTUŁU WYDATKÓW MIESZKANIOWYCH"},
        {"E.3.", "INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH OD E.1. DO E.2.",
         "INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH E.1 I E.2"},
        {"F.", "ODLICZENIE Z TYTUŁU WYDATKÓW INWESTYCYJNYCH", "ODLICZENIA Z TYTUŁU WYDATKÓW INWESTYCYJNYCH"},
        {"G.", "DOCHÓD ZWOLNIONY OD PODATKU", "DOCHÓD ZWOLNIONY W SPECJALNEJ STREFIE EKONOMICZNEJ"},
        {"H.", "DOCHÓD PO ODLICZENIACH", "DOCHÓD PO ODLICZENIACH I ZWOLNIENIACH"},
        {"I.", "USTALENIE PODSTAWY OBLICZENIA PODATKU", "PODSTAWA OBLICZENIA PODATKU"},
        {"J.", "OBLICZENIE NALEŻNEGO PODATKU", "OBLICZENIE NALEŻNEJ ZALICZKI"},
        {"J.1.", "OBLICZENIE PODATKU"},
        {"J.2.", "ODLICZENIA OD PODATKU"},
        {"J.3.", "OBLICZENIE NALEŻNEJ ZALICZKI", "OBLICZENIE ZALICZKI"},
        {"J.4.", "OGRANICZENIE WYSOKOŚCI ZALICZKI DECYZJĄ ORGANU PODATKOWEGO",
         "OGRANICZENIE POBORU ZALICZEK"},
        {"J.5.", "OBLICZENIE ZOBOWIĄZANIA PRZYPADAJĄCEGO DO ZAPŁATY", "KWOTA DO ZAPŁATY"},
        {"K.", "POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"},
        {"L.", "POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA"},
        {"L.1.", "DZIAŁALNOŚĆ PROWADZONA NA TERENIE SPECJALNEJ STREFY EKONOMICZNEJ"},
        {"L.2.", "DZIAŁALNOŚĆ PROWADZONA NA TERENIE SPECJALNEJ STREFY EKONOMICZNEJ"},
        {"M.", "NAJEM, PODNAJEM, DZIERŻAWA, PODDZIERŻAWA I INNE UMOWY O PODOBNYM CHARAKTERZE",
         "NAJEM, PODNAJEM, DZIERŻAWA I INNE UMOWY O PODOBNYM CHARAKTERZE"},
        {"N.", "INFORMACJA O ZAŁĄCZNIKACH"},
        {"O.", "OŚWIADCZENIE I PODPIS PODATNIKA", "PODPIS PODATNIKA"},
        {"P.", "ADNOTACJE URZĘDU SKARBOWEGO"},
    }});

// The words of the pages beside their positions: the head and the legal basis (the screen
// shows it in short), the heads of part C's columns, the note that the amounts run from the
// year's start, the zones of part L, the statement above the signature and the ministry's
// mark under page 1 of the older editions; and the legal basis of J.4 and the contributions
// taken over from the previous declaration, as the screen words them.
inline constexpr auto Pit5_15Texts = JoinedTexts(
    TTextTable<7>{{
        {"symbol", "PIT-5"},
        {"title", pitcaption::NaZaliczke},
        {"subtitle", "od dochodów z pozarolniczej działalności gospodarczej oraz z najmu, dzierżawy i innych "
                     "umów o podobnym charakterze"},
        {"basis",
         "Podstawa prawna: Art. 44 ust. 1 i 3 oraz art. 45b ustawy z dnia 26 lipca 1991 r. o podatku "
         "dochodowym "
         "od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.), zwanej dalej \"ustawą\".\n"
         "Składający: Podatnicy uzyskujący dochody z pozarolniczej działalności gospodarczej lub z najmu, "
         "podnajmu, dzierżawy, poddzierżawy i innych umów o podobnym charakterze, opodatkowane według "
         "skali.\n"
         "Termin składania: Do 20 dnia każdego miesiąca za miesiąc poprzedni.\n"
         "Miejsce składania: Urząd skarbowy według miejsca zamieszkania podatnika.",
         "Podstawa prawna: art. 44 ust. 1 i 3 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
         "fizycznych. Składający: podatnik osiągający dochody z pozarolniczej działalności gospodarczej lub "
         "z "
         "najmu, podnajmu, dzierżawy i innych umów o podobnym charakterze."},
        {"cumulative", pitcaption::Narastajaco},
        {"C.sources", pitcaption::ZrodlaPrzychodow},
        {"L.zone", "prowadzona na terenie specjalnej strefy ekonomicznej na podstawie zezwolenia."},
    }},
    RewordedTexts(pitcaption::IncomeColumns,
                  {{"C.costs", pitcaption::KosztyUzyskania, "Koszty uzyskania przychodu"}}),
    TTextTable<5>{{
        {"statement", pitcaption::Oswiadczenie},
        {"ministry", "Min. Fin."},
        {"J.4.basis", "ORDYNACJA PODATKOWA (DZ.U. Z 2005 R. NR 8, POZ.60, Z PÓŹN. ZM.)"},
        {"social", pitcaption::SkladkiSpoleczne},
        {"health", pitcaption::SkladkaZdrowotna},
    }});

// The amounts in whole zloty: the base 44, the advances 52 to 54, and 57 to 63 (the
// limitation by the office's decisions and the amounts due); every other amount with its
// grosze.
inline constexpr TPoleRun Pit5_15Zlote[] = {{44, 44}, {52, 54}, {57, 63}};
inline constexpr TAmountFormats Pit5_15Formats{Pit5_15Zlote};

// The sheet of edition 15: its points and words, its amounts' formats and its edition.
inline constexpr Pit5Sheet Pit5_15Sheet{
    {Pit5_15Wsp, Pit5_15Captions, Pit5_15ScreenCaptions, Pit5_15Headings, Pit5_15Texts},
    Pit5_15Formats,
    nullptr,
    "15"};

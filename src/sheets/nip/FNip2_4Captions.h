/*
 * Assembles the compile-time description of one form for both paper and screen, from blocks shared
 * by the edition-4 forms and lists written out here. The form's captions are joined first, and the
 * screen's table starts from them and replaces chosen entries, so a change to a form caption
 * reaches the screen unless that position and box is reworded there. Headings and texts hold both
 * wordings in one entry, the screen's being the optional last string. The legal basis is replaced
 * after the texts are joined, as it is not among the entries listed here. The closing sheet binds
 * all this to the points and box indexes.
 */
#pragma once

// The captions of the NIP-2 form, edition 4, that its entry screen and its report pages
// print alike: the positions' own (box 0) and their boxes'.

#include "sheets/nip/FNip2_4Wsp.h"
#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

// Lists written here fill the gaps between shared blocks, so their positions must interlock. An
// address takes ten positions in this edition: begun at 19 it ends at 28, and the list resumes
// with the telephone at 29. The addresses at 59, 70, 82 and 96 likewise run up to 69, 80, 92 and
// 106. Bank accounts at 45 and 50 take four each, leaving 49 and 54 to the list. Moving a position
// means changing these starts, the screen's rewordings and the box records together. In position
// 36 the box number is the printed row, not the code: row 10 carries code 17.
inline constexpr auto Nip2_4Captions = JoinedCaptions(
    nip4::Head,
    std::to_array<TSheetCaption>({
        {4, 3, "3. zgłoszenie aktualizacyjne związane z przejściem NIP na następcę prawnego"},
        {6, 0, "Nastąpiła zmiana właściwości naczelnika urzędu skarbowego (zaznaczyć właściwy kwadrat):"},
        {7, 0,
         "Poprzedni naczelnik urzędu skarbowego (wypełnić tylko w przypadku zaznaczenia w poz.6 "
         "kwadratu nr 2)"},
        {8, 0, common::NazwaPelna},
        {9, 0, "Zmiana w poz.8"},
        {10, 0, "Nazwa skrócona"},
        {11, 0,
         "Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru podmiotów gospodarki "
         "narodowej)"},
        {12, 0, "Zmiana w poz.11"},
        {13, 0, "Nazwa organu prowadzącego rejestr"},
        {14, 0, "Nazwa rejestru"},
        {15, 0, "Data rejestracji lub zmiany (dzień - miesiąc - rok)"},
        {16, 0, "Numer w rejestrze"},
        {17, 0, "Zmiana w części B.2"},
        {18, 0, "Adres ważny od (dzień - miesiąc - rok)"},
    }),
    AddressCaptions(19),
    std::to_array<TSheetCaption>({
        {29, 0, common::Telefon},
        {30, 0, "Faks"},
        {31, 0, "E-mail"},
        {32, 0, "Rodzaj daty (zaznaczyć właściwy kwadrat):"},
        {32, 1, "1. rozpoczęcie działalności"},
        {32, 2, "2. ustanie bytu prawnego"},
        {33, 0, "Data (dzień - miesiąc - rok)"},
        {35, 0, "Podstawowa forma prawna (zaznaczyć właściwy kwadrat):"},
        {35, 1, "1. osoba prawna"},
        {35, 2, "2. jednostka organizacyjna niemająca osobowości prawnej"},
        {36, 0, "Szczególna forma prawna (zaznaczyć właściwy kwadrat):"},
        {36, 1, "1. organy władzy, administracji rządowej (kod 01)"},
        {36, 2, "2. organy kontroli państwowej i ochrona prawa (kod 02)"},
        {36, 3, "3. wspólnoty samorządowe (kod 03)"},
        {36, 4, "4. sądy i trybunały (kod 06)"},
        {36, 5, "5. Skarb Państwa (kod 09)"},
        {36, 6, "6. spółki jawne *** (kod 18)"},
        {36, 7, "7. spółki partnerskie *** (kod 15)"},
        {36, 8, "8. spółki komandytowe *** (kod 20)"},
        {36, 9, "9. spółki komandytowo-akcyjne *** (kod 21)"},
        {36, 10, "10. spółki z ograniczoną odpowiedzialnością (kod 17)"},
        {36, 11, "11. spółki akcyjne (kod 16)"},
        {36, 12,
         "12. spółki cywilne *** prowadzące działalność w oparciu\no umowę zawartą na podstawie "
         "Kodeksu cywilnego (kod 19)"},
        {36, 13,
         "13. spółki przewidziane przepisami innych ustaw niż\nKodeks spółek handlowych i Kodeks "
         "cywilny, w tym spółki\nutworzone na podstawie przepisów prawa obcego (kod 23)"},
        {36, 14, "14. przedsiębiorstwa państwowe (kod 24)"},
        {36, 15, "15. państwowe jednostki organizacyjne (kod 28)"},
        {36, 16, "16. gminne samorządowe jednostki organizacyjne (kod 29)"},
        {36, 17, "17. powiatowe samorządowe jednostki organizacyjne (kod30)"},
        {36, 18, "18. wojewódzkie samorządowe jednostki organizacyjne (kod 31)"},
        {36, 19, "19. spółdzielnie (kod 40)"},
        {36, 20, "20. fundacje (kod 48)"},
        {36, 21, "21. fundusze (kod 49)"},
        {36, 22, "22. Kościół Katolicki (kod 50)"},
        {36, 23, "23. inne kościoły lub związki wyznaniowe (kod 51)"},
        {36, 24, "24. stowarzyszenia (kod 55)"},
        {36, 25, "25. organizacje społeczne oddzielnie nie wymienione (kod 60)"},
        {36, 26, "26. partie polityczne (kod 70)"},
        {36, 27, "27. związki zawodowe (kod 72)"},
        {36, 28, "28. organizacje pracodawców (kod 73)"},
        {36, 29, "29. samorząd gospodarczy i zawodowy (kod 76)"},
        {36, 30, "30. oddziały przedsiębiorców zagranicznych (kod 79)"},
        {36, 31, "31. przedstawicielstwa przedsiębiorstw zagranicznych (kod 80)"},
        {36, 32, "32. wspólnoty mieszkaniowe (kod 85)"},
        {36, 33, "33. związki grup producentów rolnych (kod 90)"},
        {36, 34, "34. bez szczególnej formy prawnej (kod 99)"},
        {37, 0, "Podmiot sporządzający bilans (zaznaczyć właściwy kwadrat):"},
        {37, 1, common::Tak1},
        {37, 2, common::Nie2},
        {38, 0, "Status szczególny (należy wpisać znak „+”, a w przypadku utraty statusu - znak „-”):"},
        {38, 1, "1. bank lub inna instytucja finansowa"},
        {38, 2, "2. zagraniczne przedsiębiorstwo drobnej wytwórczości"},
        {38, 3, "3. zakład pracy chronionej"},
        {38, 4, "4. spółka z udziałem kapitału zagranicznego"},
        {38, 5, "5. jednoosobowa spółka Skarbu Państwa (samorządu terytorialnego)"},
        {38, 6,
         "6. spółka handlowa, w której Skarb Państwa, państwowe osoby prawne, spółdzielnie lub "
         "jednostki samorządu terytorialnego posiadają łącznie nie więcej niż 50% udziałów (akcji)"},
        {38, 7, "7. zakład aktywności zawodowej"},
        {39, 0,
         "Rodzaj przeważającej działalności (należy podać zgodnie z Polską Klasyfikacją Działalności)"},
        {40, 0, "Kod PKD"},
        {41, 0, "Kraj"},
        {42, 0, "Numer"},
        {43, 0, "Kraj"},
        {44, 0, "Numer"},
        {49, 0, "Numer rachunku bankowego poprzednio wskazanego do zwrotu"},
        {54, 0, "Likwidacja rachunku"},
        {57, 0, "NIP"},
        {58, 0, "Nazwa pełna * / Nazwisko i imię **"},
    }),
    ShiftedCaptions(nipcaption::OrganisationalForm, 34), ShiftedCaptions(nipcaption::Accounting, 55),
    nip4::BankAccountCaptions(45), nip4::BankAccountCaptions(50), AddressCaptions(59),
    ShiftedCaptions(nipcaption::AddressReason, 69), AddressCaptions(70),
    std::to_array<TSheetCaption>({
        {80, 0, "Określenie opisowe adresu nietypowego"},
    }),
    ShiftedCaptions(nipcaption::AddressReason, 81), AddressCaptions(82),
    std::to_array<TSheetCaption>({
        {92, 0, "Określenie opisowe adresu nietypowego"},
        {93, 0, common::NazwaPelna},
        {94, 0, "NIP"},
        {95, 0, "Nazwa skrócona"},
    }),
    AddressCaptions(96),
    std::to_array<TSheetCaption>({
        {106, 0, "NIP-2/A"},
        {107, 0, "NIP-B"},
        {108, 0, "NIP-C lub lista, o której mowa w części B.11"},
        {109, 0, "NIP-D"},
        {110, 0, "Dołączone dokumenty (zaznaczyć właściwe kwadraty):"},
        {110, 1, "1. pełnomocnictwo"},
        {110, 2, "2. postanowienie sądu o ustanowieniu kuratora"},
        {110, 3,
         "3. odpis z Krajowego Rejestru Sądowego lub innego rejestru,\nw którym składający jest "
         "zarejestrowany"},
        {110, 4, "4. umowa, statut lub inny dokument dotyczący powstania\nskładającego"},
        {110, 5, "5. zaświadczenie o numerze identyfikacyjnym REGON"},
        {110, 6,
         "6. dokument potwierdzający uprawnienia do korzystania\nz lokalu lub nieruchomości wskazanej "
         "w części B.3"},
        {110, 7,
         "7. umowa z bankiem lub zaświadczenie dotyczące prowadzenia\nrachunku wskazanego w "
         "części B.9.1"},
        {110, 8, "8. inne"},
        {111, 0, "Pieczęć składającego"},
        {112, 0, "Data wypełnienia formularza (dzień - miesiąc - rok)"},
        {113, 0, common::Imie},
        {114, 0, common::Nazwisko},
        {115, 0, "Podpis"},
        {116, 0, "NIP"},
        {117, 0, common::Imie},
        {118, 0, common::Nazwisko},
        {119, 0, "Podpis"},
        {120, 0, "NIP"},
    }),
    OfficeCaptions(121), nip4::RegistrationCaptions(124));

// The captions as the entry screen words them where it shortens the form's.
inline constexpr auto Nip2_4ScreenCaptions = RewordedCaptions(
    Nip2_4Captions,
    {
        {6, 0, "Zmiana właściwości urzędu skarbowego (dotyczy tylko zgłoszenia aktualizacyjnego)"},
        {7, 0, "Poprzednio właściwy urząd skarbowy"},
        {11, 0, "Numer identyfikacyjny REGON"},
        {15, 0, "Data rejestracji lub zmiany"},
        {18, 0, "Adres ważny od"},
        {33, 0, "Data"},
        {36, 12,
         "12. spółki cywilne *** prowadzące działalność w oparciu\no umowę zawartą na podstawie Kodeksu "
         "cywilnego (kod 19)"},
        {36, 13,
         "13. spółki przewidziane przepisami innych ustaw niż\nKodeks spółek handlowych i Kodeks "
         "cywilny\n(kod "
         "23)"},
        {38, 0,
         "Status szczególny (wpisać znak \"+\" w przypadku posiadania statusu, znak \"-\" w przypadku jego "
         "utraty):"},
        {38, 6,
         "6. spółka handlowa, w której Skarb Państwa, państwowe przedsiębiorstwa,\nspółdzielnie i jednostki "
         "samorządu terytorialnego posiadają\nnie więcej niż 50% udziałów (akcji)"},
        {39, 0, "Rodzaj przeważającej działalności według Polskiej Klasyfikacji Działalności (PKD)"},
        {58, 0, "Nazwa pełna* / Nazwisko i imię**"},
        {110, 3, "3. odpis z Krajowego Rejestru Sądowego lub innego rejestru,\newidencji"},
        {110, 4, "4. umowa, statut lub inny dokument dotyczący powstania\npodmiotu"},
        {110, 6, "6. dokument potwierdzający uprawnienia do korzystania\nz lokalu"},
        {110, 7, "7. umowa z bankiem lub zaświadczenie dotyczące prowadzenia\nrachunku bankowego"},
        {112, 0, "Data wypełnienia formularza"},
        {115, 0, "Podpis i pieczątka osoby reprezentującej składającego"},
        {119, 0, "Podpis i pieczątka osoby reprezentującej składającego"},
    });

// The headings of the form's parts, and the screen's shorter words for them.
inline constexpr auto Nip2_4Headings = std::to_array<TSheetHeading>({
    {"A.", "CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA", "MIEJSCE I CEL SKŁADANIA ZGŁOSZENIA"},
    {"B.", "DANE SKŁADAJĄCEGO", "DANE PODMIOTU"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "DANE O REJESTRACJI W KRAJOWYM REJESTRZE SĄDOWYM LUB W INNYM REJESTRZE", "DANE REJESTROWE"},
    {"B.3.", "ADRES SIEDZIBY"},
    {"B.4.", "KONTAKT", "DANE KONTAKTOWE"},
    {"B.5.", "DATY DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI ORAZ JEJ ZAKOŃCZENIA",
     "DATY DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI"},
    {"B.6.", "FORMA ORGANIZACYJNO - PRAWNA", "FORMA ORGANIZACYJNO-PRAWNA"},
    {"B.7.", "INFORMACJE UZUPEŁNIAJĄCE"},
    {"B.8.", "INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH",
     "NUMERY IDENTYFIKACYJNE UZYSKANE ZA GRANICĄ"},
    {"B.9.", "RACHUNKI BANKOWE ZWIĄZANE Z PROWADZONĄ DZIAŁALNOŚCIĄ GOSPODARCZĄ", "RACHUNKI BANKOWE"},
    {"B.9.1.", "RACHUNEK, NA KTÓRY BĘDZIE DOKONYWANY ZWROT PODATKU", "RACHUNEK WSKAZANY DO ZWROTU PODATKU"},
    {"B.9.2.", "RACHUNKI BANKOWE ZWIĄZANE Z DZIAŁALNOŚCIĄ", "POZOSTAŁE RACHUNKI"},
    {"B.10.", "INFORMACJA O DOKUMENTACJI RACHUNKOWEJ", "DOKUMENTACJA RACHUNKOWA"},
    {"B.10.1.", "BIURO RACHUNKOWE", "DANE PODMIOTU PROWADZĄCEGO DOKUMENTACJĘ RACHUNKOWĄ"},
    {"B.10.2.", "ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ",
     "ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI"},
    {"B.11.", "ADRESY MIEJSC WYKONYWANIA DZIAŁALNOŚCI", "ADRESY MIEJSC PROWADZENIA DZIAŁALNOŚCI"},
    {"C.", "DANE IDENTYFIKACYJNE JEDNOSTKI MACIERZYSTEJ I ADRES JEJ SIEDZIBY", "DANE JEDNOSTKI MACIERZYSTEJ"},
    {"D.", "INFORMACJA O ZAŁĄCZNIKACH", "ZAŁĄCZNIKI"},
    {"D.1.", "DOŁĄCZONE FORMULARZE"},
    {"D.2.", "DOŁĄCZONE DOKUMENTY (NALEŻY ZAZNACZYĆ KWADRATY OZNACZAJĄCE DOKUMENTY DOŁĄCZONE\nDO ZGŁOSZENIA)",
     "DOŁĄCZONE DOKUMENTY"},
    {"E.", "DANE I PODPISY OSÓB REPREZENTUJĄCYCH SKŁADAJĄCEGO", "PODPISY OSÓB REPREZENTUJĄCYCH SKŁADAJĄCEGO"},
    {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
});

// The form's own texts: its symbol and whom it is for, the opening notes (the screen sums up
// the act and the office), the notes under its parts and the warning the screen ends with.
inline constexpr auto Nip2_4Texts = RewordedTexts(
    JoinedTexts(
        nip4::MainFormTexts, nip4::EditionMark,
        TTextTable<21>{{
            {"symbol", "NIP-2"},
            {"whom", "osoby prawnej lub jednostki organizacyjnej niemającej osobowości prawnej",
             "OSOBY PRAWNEJ LUB JEDNOSTKI ORGANIZACYJNEJ NIEMAJĄCEJ OSOBOWOŚCI PRAWNEJ"},
            {"filer",
             "Formularz przeznaczony dla osób prawnych oraz jednostek organizacyjnych niemających "
             "osobowości prawnej, będących podatnikami lub płatnikami podatków albo płatnikami składek na "
             "ubezpieczenia społeczne lub ubezpieczenie zdrowotne."},
            {"office",
             "Urząd skarbowy według siedziby składającego; zgłoszenie aktualizacyjne - urząd skarbowy "
             "właściwy w dniu składania zgłoszenia.",
             "Urząd skarbowy właściwy dla podmiotu."},
            {"A.note",
             "Zgłoszenie aktualizacyjne składa się w przypadku zmiany danych objętych zgłoszeniem."},
            {"A.office", "Poz. 6 wypełnia się tylko w przypadku zgłoszenia aktualizacyjnego."},
            {"names", nip4::NamesNote},
            {"B.2.note",
             "Należy podać dane o rejestracji w Krajowym Rejestrze Sądowym albo w innym rejestrze, do "
             "którego wpis jest wymagany przepisami prawa; w przypadku zmiany tych danych należy "
             "zaznaczyć kwadrat w poz. 17."},
            {"B.6.note", "Jednostka macierzysta, która ma wyodrębnione jednostki wewnętrzne, dołącza do "
                         "zgłoszenia załącznik NIP-2/A z danymi tych jednostek."},
            {"B.6.partners",
             "*** Wspólnicy spółek cywilnych, jawnych, partnerskich i komandytowych oraz "
             "komandytowo-akcyjnych "
             "podają swoje dane w załączniku NIP-D.",
             "*** Spółki cywilne, jawne, partnerskie, komandytowe i komandytowo-akcyjne składają wraz ze "
             "zgłoszeniem formularz NIP-D."},
            {"B.8.note", nip4::ForeignNumbersNote},
            {"B.9.1.note",
             "Rachunek może być prowadzony przez bank lub spółdzielczą kasę oszczędnościowo-"
             "kredytową. W przypadku zmiany rachunku do zwrotu podatku należy wypełnić również poz. "
             "49."},
            {"B.9.1.previous", "Numer rachunku bankowego poprzednio wskazanego do zwrotu podatku."},
            {"B.9.2.note", "Zaznaczenie kwadratu w poz. 54 oznacza likwidację rachunku."},
            {"footnotes", nipcaption::KindFootnotes},
            {"B.11.note", "Należy podać adresy miejsc wykonywania działalności. W przypadku większej liczby "
                          "takich miejsc należy wypełnić załącznik NIP-C lub dołączyć listę tych miejsc."},
            {"C.note", "Wypełnia jednostka organizacyjna wyodrębniona w ramach jednostki macierzystej. Nazwy "
                       "należy podać w dokładnym brzmieniu."},
            {"D.1.note", nip4::CountNote},
            {"D.2.note",
             "Do zgłoszenia identyfikacyjnego należy dołączyć dokumenty potwierdzające dane w nim "
             "zawarte, a do zgłoszenia aktualizacyjnego - dokumenty potwierdzające zmianę danych."},
            {"E.note", "Należy podać dane osób upoważnionych do reprezentowania składającego."},
            {"warning",
             "Pouczenie: Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na "
             "uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."},
        }}),
    {{"basis", nip4::RegistrationAct,
      "Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników i płatników."}});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip2_4Boxes[] = {{4, 121},  {6, 124},  {32, 126}, {34, 128}, {34, 194, 4},
                                             {35, 131}, {36, 133}, {37, 167}, {38, 169}, {55, 176},
                                             {56, 180}, {69, 182}, {81, 184}, {110, 186}};
// Each box record gives a position and the index of its first box among the points, and the rest
// follow on. Position 36 starts at 133 and has 34 boxes, so it ends at 166 and position 37 starts
// at 167. Position 34 needs two records: 128 to 130 hold its first three boxes, since 131 belongs
// to position 35, and the record with the third value 4 places the fourth box at 194, just after
// the eight boxes of position 110, which end at 193. Keep both records when the points change, or
// that box loses its place.
inline constexpr NipSheet Nip2_4Sheet{
    .Form = {Nip2_4Wsp, Nip2_4Captions, Nip2_4ScreenCaptions, Nip2_4Headings, Nip2_4Texts},
    .Boxes = Nip2_4Boxes,
    .Version = "4"};

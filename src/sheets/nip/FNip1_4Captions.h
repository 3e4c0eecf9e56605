/*
 * Builds at compile time the constant tables describing edition 4 of the NIP-1 form and binds them
 * into one sheet object at the end. Captions are keyed by position and box number, with box 0 for
 * the position's own caption and higher numbers for its tick boxes. The screen's captions are
 * derived from the printed ones by two rewordings, first the shared person's words and then this
 * form's, so a change to a printed caption also reaches the screen unless its key is reworded
 * there. Headings and texts are keyed by part mark or by name, and may carry a second wording for
 * the screen. Several of those strings quote position numbers in prose, so they must change
 * together with the caption keys.
 */
#pragma once

// The captions of the NIP-1 form, edition 4, that its entry screen and its report pages
// print alike: the person's positions it shares with NIP-3, and its own sections' captions,
// bank accounts and addresses.

#include "sheets/nip/FNip1_4Wsp.h"
#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

// The number given to each shared block is its first position, and the blocks have to fit around
// the form's own entries. An account begun at 63 fills 63 to 66, which leaves 67 for the previous
// account's number; those begun at 68 and 73 likewise leave 72 and 77 for the closing boxes. An
// address takes ten positions, so the one from 82 ends at 91, just before the register's name at
// 92, and the one from 100 ends at 109, just before the address reason at 110. The arguments do
// not follow the form's numbering, so look a caption up by its position. Position 98 has only a
// box 1 entry, being a lone tick box.
inline constexpr auto Nip1_4Captions = JoinedCaptions(
    nip4::PersonCaptions(), nip4::BankAccountCaptions(63), nip4::BankAccountCaptions(68),
    nip4::BankAccountCaptions(73), AddressCaptions(82), AddressCaptions(100), AddressCaptions(111),
    ShiftedCaptions(nipcaption::AddressReason, 110), OfficeCaptions(131),
    ShiftedCaptions(nipcaption::Accounting, 78),
    std::to_array<TSheetCaption>({
        {58, 0, "Data rozpoczęcia działalności (dzień - miesiąc - rok)"},
        {59, 0, "Numer identyfikacyjny REGON nadany składającemu (osobie fizycznej)"},
        {60, 0,
         "Rodzaj przeważającej działalności (należy podać zgodnie z Polską Klasyfikacją Działalności)"},
        {61, 0, "Kod PKD"},
        {62, 0, "Status szczególny prowadzonej działalności (zaznaczyć właściwe kwadraty):"},
        {62, 1, "1. prowadzi zakład pracy chronionej"},
        {62, 2, "2. nie prowadzi zakładu pracy chronionej"},
        {62, 3, "3. prowadzi zagraniczne przedsiębiorstwo drobnej wytwórczości"},
        {67, 0, "Numer rachunku bankowego poprzednio wskazanego do zwrotu"},
        {72, 0, "Likwidacja rachunku"},
        {77, 0, "Likwidacja rachunku"},
        {80, 0, "NIP"},
        {81, 0, "Nazwa pełna* / Nazwisko i imię**"},
        {92, 0, "Nazwa organu prowadzącego ewidencję lub rejestr"},
        {93, 0, "Nazwa ewidencji lub rejestru"},
        {94, 0, "Data rejestracji lub data zmiany (dzień - miesiąc - rok)"},
        {95, 0, "Numer w ewidencji lub w rejestrze"},
        {96, 0, "Nazwa pełna (firma przedsiębiorcy)"},
        {97, 0, "Nazwa skrócona"},
        {98, 1, "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na poniższy adres."},
        {99, 0, "Adres ważny od (dzień - miesiąc - rok)"},
        {121, 0, "Określenie opisowe adresu nietypowego"},
        {122, 0, "NIP-B"},
        {123, 0, "NIP-C lub lista, o której mowa w części C.5.2"},
        {124, 0, "Dołączone dokumenty (zaznaczyć właściwe kwadraty):"},
        {124, 1, "1. pełnomocnictwo"},
        {124, 2, "2. postanowienie sądu o ustanowieniu kuratora"},
        {124, 3, "3. wpis do ewidencji działalności gospodarczej lub rejestru"},
        {124, 4, "4. zaświadczenie o numerze identyfikacyjnym REGON"},
        {124, 5,
         "5. dokument potwierdzający uprawnienia do korzystania z lokalu lub nieruchomości wskazanej w "
         "części C.5.1"},
        {124, 6,
         "6. umowa z bankiem lub zaświadczenie dotyczące prowadzenia rachunku wskazanego w części C.2.1"},
        {124, 7, "7. inne"},
    }),
    nip4::SignerCaptions(
        125,
        "Podpis (i pieczątka) składającego / osoby reprezentującej składającego (niepotrzebne skreślić)."),
    nip4::RegistrationCaptions(134));

// The captions as the entry screen words them where it shortens the form's.
inline constexpr auto Nip1_4ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Nip1_4Captions, nip4::PersonScreenWords),
                     {
                         {19, 0, "Seria i nr dokumentu stwierdzającego tożsamość 2)"},
                         {58, 0, "Data rozpoczęcia działalności"},
                         {60, 0, "Rodzaj przeważającej działalności"},
                         {67, 0, "Numer rachunku bankowego poprzednio wskazanego do zwrotu"},
                         {94, 0, "Data rejestracji lub zmiany"},
                         {99, 0, "Adres ważny od"},
                         {129, 0, "Data wypełnienia zgłoszenia"},
                         {131, 0, "Uwagi urzędu skarbowego"},
                     });

// The headings of the form's parts, and the screen's words where they differ.
inline constexpr auto Nip1_4Headings = JoinedHeadings(
    nip4::PersonHeadings,
    std::to_array<TSheetHeading>({
        {"C.", "DANE DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI GOSPODARCZEJ"},
        {"C.1.", "INFORMACJE O DZIAŁALNOŚCI GOSPODARCZEJ, W TYM O REJESTRACJI W EWIDENCJI\nDZIAŁALNOŚCI "
                 "GOSPODARCZEJ"},
        {"C.2.", "RACHUNKI ZWIĄZANE Z DZIAŁALNOŚCIĄ GOSPODARCZĄ"},
        {"C.2.1.", "RACHUNEK NA KTÓRY BĘDZIE DOKONYWANY ZWROT PODATKU"},
        {"C.2.2.", "RACHUNKI ZWIĄZANE Z DZIAŁALNOŚCIĄ",
         "RACHUNKI ZWIĄZANE Z DZIAŁALNOŚCIĄ (z wyjątkiem rachunku wskazanego do zwrotów w poz.63-66"},
        {"C.3.", "RODZAJ PROWADZONEJ DOKUMENTACJI RACHUNKOWEJ I MIEJSCE JEJ PRZECHOWYWANIA"},
        {"C.3.1.", "PROWADZENIE DOKUMENTACJI RACHUNKOWEJ"},
        {"C.3.2.", "BIURO RACHUNKOWE"},
        {"C.3.3.", "ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ"},
        {"C.4.",
         "INFORMACJA O WPISIE DO EWIDENCJI DZIAŁALNOŚCI GOSPODARCZEJ LUB DO INNEJ\nEWIDENCJI LUB REJESTRU",
         "DANE WYNIKAJĄCE Z WPISU DO EWIDENCJI DZIAŁALNOŚCI GOSPODARCZEJ LUB\nREJESTRU"},
        {"C.5.", "ADRESY MIEJSC WYKONYWANIA DZIAŁALNOŚCI"},
        {"C.5.1.", "ADRES GŁÓWNEGO MIEJSCA WYKONYWANIA DZIAŁALNOŚCI"},
        {"C.5.2.", "ADRESY POZOSTAŁYCH MIEJSC WYKONYWANIA DZIAŁALNOŚCI",
         "ADRESY MIEJSC PROWADZENIA DZIAŁALNOŚCI"},
        {"D.", "INFORMACJA O ZAŁĄCZNIKACH"},
        {"D.1.", "DOŁĄCZONE FORMULARZE"},
        {"D.2.",
         "DOŁĄCZONE DOKUMENTY (NALEŻY ZAZNACZYĆ KWADRATY OZNACZAJĄCE DOKUMENTY DOŁĄCZONE\nDO ZGŁOSZENIA)",
         "DOŁĄCZONE DOKUMENTY ALBO ICH UWIERZYTELNIONE LUB POŚWIADCZONE\nURZĘDOWO KOPIE"},
        {"E.", nip4::SignerHeading},
        nip4::OfficeNotes("F."),
    }));

// The form's own texts: its symbol and whom it is for (the screen's title words it otherwise),
// the opening notes and the notes under its parts.
inline constexpr auto Nip1_4Texts = JoinedTexts(
    nip4::MainFormTexts, nip4::PersonTexts,
    TTextTable<12>{{
        {"symbol", "NIP-1"},
        {"whom", "osoby fizycznej prowadzącej jednoosobowo działalność gospodarczą",
         "OSOBY FIZYCZNEJ PROWADZĄCEJ SAMODZIELNIE\nDZIAŁALNOŚĆ GOSPODARCZĄ"},
        {"filer",
         "Formularz przeznaczony dla osób fizycznych prowadzących jednoosobowo działalność gospodarczą, "
         "będących podatnikami lub płatnikami podatków albo płatnikami składek na ubezpieczenia "
         "społeczne lub ubezpieczenie zdrowotne."},
        {"C.2.1.note",
         "Rachunek może być prowadzony przez bank lub spółdzielczą kasę oszczędnościowo-kredytową."},
        {"C.2.1.previous",
         "W przypadku zmiany rachunku do zwrotu podatku należy podać numer rachunku bankowego "
         "poprzednio wskazanego do zwrotu."},
        {"C.2.2.note",
         "Należy podać rachunki związane z prowadzoną działalnością gospodarczą (inne niż wskazany "
         "w części C.2.1). Zaznaczenie kwadratu w poz. 72 lub 77 oznacza likwidację rachunku."},
        {"footnotes", nipcaption::KindFootnotes},
        {"C.4.note",
         "Należy podać dane o wpisie do ewidencji działalności gospodarczej albo do innej ewidencji "
         "lub rejestru, do którego wpis jest wymagany przepisami prawa."},
        {"C.5.1.note", "Zaznaczenie kwadratu w poz. 98 oznacza, że korespondencja ma być kierowana na adres "
                       "głównego miejsca wykonywania działalności."},
        {"C.5.2.note",
         "Należy podać adres miejsca wykonywania działalności innego niż główne. W przypadku "
         "większej liczby takich miejsc należy wypełnić załącznik NIP-C lub dołączyć listę tych "
         "miejsc zawierającą dane wymagane w tej części. Nie dotyczy miejsc wykonywania "
         "działalności bez stałego adresu."},
        {"D.1.note", nip4::CountNote},
        {"D.2.note", "Do zgłoszenia identyfikacyjnego należy dołączyć dokumenty potwierdzające dane w nim "
                     "zawarte, a do zgłoszenia aktualizacyjnego - dokumenty potwierdzające zmianę danych, "
                     "jeżeli są one wymagane."},
    }});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip1_4Boxes[] = {{4, 130},  {6, 132},  {16, 134},  {21, 136}, {62, 148},
                                             {78, 151}, {79, 155}, {110, 157}, {124, 159}};
// The five tables of Form are given by place, not by name: points, printed captions, screen
// captions, headings, texts. Both caption tables hold the same kind of data, so their order alone
// decides which wording is printed and which is shown. Boxes pairs a position with the record of
// its first box, and the others follow it: position 62 starts at 148 and its three boxes take 148
// to 150, so position 78 starts at 151. Adding or removing a point record therefore shifts every
// later start number. Lone tick boxes such as 72, 77 and 98 have no entry there.
inline constexpr NipSheet Nip1_4Sheet{
    .Form = {Nip1_4Wsp, Nip1_4Captions, Nip1_4ScreenCaptions, Nip1_4Headings, Nip1_4Texts},
    .Boxes = Nip1_4Boxes,
    .Version = "4"};

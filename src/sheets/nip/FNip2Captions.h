/*
 * Builds, as compile-time tables, the words and box places needed to print this form and show it
 * on the entry screen. A caption is keyed by position and box, box 0 being the position's own
 * text, as in {27, 0} for the question and {27, 1} for its first answer. The nip2 list is joined
 * with blocks shared by the family, a few shared words are replaced, and the screen's table is
 * derived from the result. Headings and texts carry their screen wording in an optional third
 * string. The sheet at the end ties these to the table of points from the Wsp header.
 */
#pragma once

// The captions of the NIP-2 form, edition 3, as its report pages print them, and as its entry
// screen words the ones it words otherwise. The purpose section, the registers, the
// addresses, the foreign numbers, the accounts and the office's frames take theirs from the
// edition-3 family's captions.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/FNip2Wsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nip2 {

using nip3edcaptions::AccountCaptions;
using nip3edcaptions::AddressCaptions;
using nip3edcaptions::ForeignNumber;

// The positions of the form that no other form of the family prints alike.
inline constexpr auto Own = std::to_array<TSheetCaption>({
    {1, 0, "Numer Identyfikacji Podatkowej 1) składającego"},
    {4, 3,
     "3. zgłoszenie aktualizacyjne związane z przejściem NIP na następcę prawnego (art.12 ust.1 i 1a "
     "ustawy)"},
    {8, 0, common::NazwaPelna},
    {10, 0,
     "Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru podmiotów gospodarki "
     "narodowej)"},
    {13, 0, "Data rejestracji (dzień - miesiąc - rok)"},
    {28, 0, "Data (dzień - miesiąc - rok)"},
    {9, 0, "Nazwa skrócona"},
    {27, 0, "Rodzaj daty (zaznaczyć właściwy kwadrat):"},
    {27, 1, "1. rozpoczęcie działalności"},
    {27, 2, "2. ustanie bytu prawnego (w tym także likwidacja związana z wyrejestrowaniem)"},
    {30, 0, "Podstawowa forma prawna (zaznaczyć właściwy kwadrat):"},
    {30, 1, "1. osoba prawna"},
    {30, 2, "2. jednostka organizacyjna niemająca osobowości prawnej"},
    {31, 0,
     "Szczególna forma prawna - w oparciu o § 8 rozporządzenia Rady Ministrów z dnia 27 lipca 1999 r. w "
     "sprawie sposobu i metodologii"},
    {32, 0, "Kod"},
    {33, 0, "Bilans (zaznaczyć właściwy kwadrat):"},
    {33, 1, "1. Podmiot sporządzający bilans"},
    {33, 2, "2. Podmiot niesporządzający bilansu"},
    {34, 0,
     "Status szczególny (we właściwe kwadraty należy wpisać znak \"+\", a w przypadku utraty statusu "
     "znak \"-\"):"},
    {34, 1, "1. bank lub inna instytucja finansowa"},
    {34, 2, "2. zagraniczne przedsiębiorstwo drobnej wytwórczości"},
    {34, 3, "3. zakład pracy chronionej"},
    {34, 4, "4. spółka z udziałem kapitału zagranicznego"},
    {34, 5, "5. jednoosobowa spółka Skarbu Państwa (samorządu terytorialnego)"},
    {34, 6,
     "6. spółka prawa handlowego, w której udział Skarbu Państwa, przedsiębiorstw państwowych, "
     "spółdzielni i jednostek samorządu terytorialnego nie przekracza 50%"},
    {34, 7, "7. zakład aktywności zawodowej"},
    {41, 0, "Rodzaj przeważającej działalności"},
    {42, 0, "Kod PKD"},
    {43, 0, "Kod EKD"},
    {44, 0, "Kod KGN"},
    {45, 1,
     "Kwadrat należy zaznaczyć w przypadku, gdy zwroty podatku mają być dokonywane na rachunek wskazany pod "
     "nr 1."},
    {60, 0, common::Nip},
    {61, 0, "Nazwa pełna* / Nazwisko i imię**"},
    {113, 0, common::NazwaPelna},
    {114, 0, "Nazwa skrócona"},
    {115, 0, common::Nip},
    {116, 0, "Numer Identyfikacyjny REGON"},
    {119, 0, "Data rejestracji (dzień - miesiąc - rok)"},
    {133, 0, "NIP-2/A"},
    {134, 0, "NIP-B"},
    {135, 0, "NIP-C lub lista, o której mowa w części B.11"},
    {136, 0, "NIP-D"},
});

} // namespace nip2

// The numbers passed to the shared blocks are where each begins, and they must dovetail with
// nip2::Own. An address takes twelve positions, so the one at 15 ends at 26 and Own resumes at 27.
// Three places, 13 apart, begin at 74, 87 and 100, and Own resumes at 113. Accounts step by four,
// 46, 50 and 54, up to Accounting at 58. The rewording comes after the join because it replaces
// words the blocks brought in: 36 and 39 are the second positions of the foreign numbers begun at
// 35 and 38. Entries do not stand in order of position.
inline constexpr auto Nip2Captions = RewordedCaptions(
    JoinedCaptions(nip3edcaptions::Purpose, nip2::Own, ShiftedCaptions(nipcaption::Register, 11),
                   nip2::AddressCaptions(15), ShiftedCaptions(nipcaption::OrganisationalForm, 29),
                   nip2::ForeignNumber(35), nip2::ForeignNumber(38), nip2::AccountCaptions(46),
                   nip2::AccountCaptions(50), nip2::AccountCaptions(54), nip2::AddressCaptions(62),
                   nipcaption::Repeated<3>(74, 13, &nip3edcaptions::PlaceCaptions),
                   ShiftedCaptions(nipcaption::Register, 117), ShiftedCaptions(nipcaption::Accounting, 58),
                   nip2::AddressCaptions(121),
                   nip3edcaptions::Signer(137, nip3edcaptions::FillingDate,
                                          "Podpis i pieczątka osoby reprezentującej składającego"),
                   nip3edcaptions::OfficeFrames(141)),
    {
        {7, 0,
         "Poprzedni naczelnik urzędu skarbowego (wypełnić tylko w przypadku zaznaczenia w poz.6 kwadratu nr "
         "2)"},
        {36, 0, "Cel:"},
        {39, 0, "Cel:"},
    });

// The captions as the entry screen words them where it words the form's otherwise.
inline constexpr auto Nip2ScreenCaptions = RewordedCaptions(
    Nip2Captions,
    {
        {1, 0, "NIP"},
        {4, 3,
         "3. zgłoszenie aktualizacyjne związane z przejściem NIP na następcę prawnego\n(art.12 ust.1 i 1a "
         "ustawy)"},
        {7, 0, "Poprzedni naczelnik urzędu skarbowego"},
        {10, 0, "Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru gospodarki narodowej)"},
        {11, 0, "Nazwa organu rejestrowego"},
        {13, 0, "Data rejestracji"},
        {28, 0, "Data"},
        {30, 2, "2. jednostka organizacyjna niemająca osobowości prawnej"},
        {31, 0, "Szczególna forma prawna."},
        {33, 1, "1. podmiot sporządzający bilans"},
        {33, 2, "2. podmiot niesporządzający bilansu"},
        {45, 1,
         "Kwadrat należy zaznaczyć w przypadku, gdy zwroty podatku mają być dokonywane\nna rachunek wskazany "
         "pod nr 1. "},
        {58, 2, "2. podatkowa księga \nprzychodów i rozchodów"},
        {116, 0, "Numer identyfikacyjny REGON"},
        {119, 0, "Data rejestracji"},
        {135, 0, "NIP-C"},
        {139, 0, "Data wypełnienia formularza"},
    });

// The headings of the form's parts, and the screen's words for those it words otherwise.
inline constexpr auto Nip2_3Headings = std::to_array<TSheetHeading>({
    {"A.", "CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA", "Cel i miejsce złożenia zgłoszenia"},
    {"B.", "DANE SKŁADAJĄCEGO", "Dane składającego"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ", "Organ rejestrowy"},
    {"B.3.", "ADRES SIEDZIBY", "Adres siedziby"},
    {"B.4.", "DATY DOTYCZĄCE PROWADZONEJ DZIAŁALNOŚCI ORAZ JEJ ZAKOŃCZENIA",
     "Daty dotyczące prowadzonej działalności oraz jej zakończenia"},
    {"B.5.", "FORMA ORGANIZACYJNO - PRAWNA", "Forma organizacyjno-prawna"},
    {"B.6.", "INFORMACJE UZUPEŁNIAJĄCE", "Informacje uzupełniające"},
    {"B.7.", "INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH",
     "Informacja o numerach identyfikacyjnych uzyskanych w innych krajach"},
    {"B.8.", "RODZAJ DZIAŁALNOŚCI", "Rodzaj działalności"},
    {"B.9.", "RACHUNKI BANKOWE ZWIĄZANE Z PROWADZONĄ DZIAŁALNOŚCIĄ GOSPODARCZĄ",
     "Rachunki bankowe związane z prowadzoną działalnością gospodarczą"},
    {"B.10.", "INFORMACJA O DOKUMENTACJI RACHUNKOWEJ",
     "Rodzaj prowadzonej dokumentacji rachunkowej i miejsce jej przechowywania"},
    {"B.10.1.", "BIURO RACHUNKOWE"},
    {"B.10.2.", "ADRES MIEJSCA PRZECHOWYWANIA DOKUMENTACJI RACHUNKOWEJ"},
    {"B.11.", "ADRESY MIEJSC PROWADZENIA DZIAŁALNOŚCI", "Adresy miejsc prowadzenia działalności"},
    {"C.", "DANE JEDNOSTKI MACIERZYSTEJ", "Dane jednostki macierzystej"},
    {"C.1.", "DANE IDENTYFIKACYJNE"},
    {"C.2.", "ORGAN PROWADZĄCY REJESTR LUB EWIDENCJĘ", "Organ prowadzący rejestr lub ewidencję"},
    {"C.3.", "ADRES SIEDZIBY", "Adres siedziby"},
    {"D.", "INFORMACJA O ZAŁĄCZNIKACH", "Informacja o załącznikach"},
    {"E.", "OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO",
     "Oświadczenie osoby reprezentującej składającego"},
    {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
});

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto Nip2_3Texts = JoinedTexts(
    nip3edcaptions::Texts,
    TTextTable<6>{{
        {"symbol", "NIP-2"},
        {"title", "ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE PODATNIKA\n"
                  "NIEBĘDĄCEGO OSOBĄ FIZYCZNĄ ORAZ PŁATNIKA"},
        {"basis", "Składający: Osoba prawna lub jednostka organizacyjna niemająca osobowości prawnej będąca "
                  "podatnikiem lub płatnikiem.\n"
                  "Miejsce składania: Urząd skarbowy według siedziby składającego."},
        {"reference", "Min.Fin. 2816/IB"},
        {"office changed", "Zakres zmiany danych spowodował zmianę właściwości "
                           "naczelnika urzędu skarbowego"},
        {"not for units", "Nie należy wypełniać dla wyodrębnionej jednostki wewnętrznej i "
                          "podatkowej grupy kapitałowej \n(w poz.29 zaznaczony kwadrat 2 lub "
                          "4). W przypadku spółki cywilnej, jawnej, partnerskiej, komandytowej\n"
                          "lub komandytowo-akcyjnej, stosownie do charakteru zgłoszenia, należy "
                          "dołączyć formularze NIP-D\nz informacją o (wszystkich) wspólnikach "
                          "(w tym partnerach, komplementariuszach i komandytariuszach)."},
    }});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip2Boxes[] = {{4, 141},  {6, 144},  {27, 146}, {29, 148}, {30, 152}, {33, 154},
                                           {34, 156}, {36, 163}, {39, 165}, {45, 167}, {49, 168}, {53, 169},
                                           {57, 170}, {58, 171}, {59, 175}, {74, 177}, {87, 179}, {100, 181}};
// Form is filled by place, so the form's captions must come before the screen's. A record in Boxes
// gives a position and the index in the table of points of its first box, the others following on.
// Position 34 starts at 156, so its seventh box is at 162, and position 36 starts at 163. Adding a
// box or moving a point therefore means shifting the later starts too, and the captions must
// number the boxes in the same order as the points. The designated names have to keep the order in
// which NipSheet declares its members.
inline constexpr NipSheet Nip2Sheet{
    .Form = {Nip2Wsp, Nip2Captions, Nip2ScreenCaptions, Nip2_3Headings, Nip2_3Texts},
    .Boxes = Nip2Boxes,
    .Version = "3"};

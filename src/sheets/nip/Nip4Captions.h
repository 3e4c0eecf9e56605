#pragma once

// What the caption tables of the edition-4 NIP forms share: the ten parts of an address,
// which every form prints alike wherever it asks for one, the filer's lines at the head of
// the attachments, and the joining of a table from
// its pieces into the order of positions and boxes.

#include "sheets/SheetCaptions.h"
#include "sheets/SheetTexts.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipPersonCaptions.h"

#include <algorithm>

namespace nip4 {

// A bank account from the bank's country, position `first`: the country, the bank, the
// holder and the account's number.
constexpr TCaptionTable<4> BankAccountCaptions(int first) {
    return RunCaptions(first, {"Kraj siedziby banku (oddziału)", nip3edcaptions::Bank, nip3edcaptions::Holder,
                               nip3edcaptions::AccountNumber});
}

// The NIP, the name lines and the REGON or PESEL (positions 1 to 3) of the filer of a NIP-B
// or NIP-C.
constexpr TCaptionTable<3> FilerCaptions() {
    return {{
        {1, 0, "Numer Identyfikacji Podatkowej 1)"},
        {2, 0, common::Nazwa},
        {3, 0, common::RegonLubPesel},
    }};
}

// The closing of an attachment from position `date`: the date of filling, the two signatures
// and the office's remarks.
constexpr TCaptionTable<4> ClosingCaptions(int date) {
    return RunCaptions(date, {"Data wypełnienia formularza (dzień - miesiąc - rok)", "Podpis", "Podpis",
                              common::UwagiUrzedu});
}

// The same closing as the attachments' entry screens word it: the date without its format,
// the signatures with the stamp (the first as `firstSignature`), the office's remarks.
inline constexpr const char* RepresentativeStamp = "Podpis i pieczątka osoby reprezentującej składającego";
constexpr std::array<TSheetCaption, 4> ClosingOnScreen(int date,
                                                       const char* firstSignature = RepresentativeStamp) {
    return RunCaptions(date, {"Data wypełnienia formularza", firstSignature, RepresentativeStamp,
                              nip3edcaptions::OfficeNotesOnScreen});
}

// The head that NIP-1, NIP-2 and NIP-3 open with: the NIP, the office's document number and
// status, the purpose's first two boxes, the tax office and the boxes of the change of office.
inline constexpr TCaptionTable<9> Head = {{
    {1, 0, "Numer Identyfikacji Podatkowej (NIP)"},
    {2, 0, common::NumerDokumentu},
    {3, 0, common::Status},
    {4, 0, "Przeznaczenie formularza (zaznaczyć właściwy kwadrat):"},
    {4, 1, nip3edcaptions::Identifying},
    {4, 2, nip3edcaptions::Updating},
    {5, 0, common::Naczelnik},
    {6, 1, common::Nie1},
    {6, 2, common::Tak2},
}};

// The signer of NIP-1 and NIP-3 from the first name (position `imie`): the names, the NIP,
// the address for correspondence, the date of filling and the signature.
constexpr TCaptionTable<6> SignerCaptions(int imie, const char* signature) {
    return RunCaptions(imie, {common::Imie, common::Nazwisko, "NIP", "Adres do korespondencji",
                              nip3edcaptions::FillingDate, signature});
}

// The office's registration of the form in its system from the date (position `date`).
constexpr TCaptionTable<3> RegistrationCaptions(int date) {
    return RunCaptions(date, {"Data rejestracji w systemie (dzień - miesiąc - rok)",
                              "Identyfikator rejestrującego formularz",
                              "Podpis rejestrującego formularz w systemie"});
}

// The positions that NIP-1 and NIP-3 share, from the NIP (1) to the personal bank account
// (53 to 57), with the addresses of residence (27) and registration (40).
constexpr auto PersonCaptions() {
    return JoinedCaptions(std::to_array<TSheetCaption>({
                              {6, 0,
                               "Nastąpiła zmiana właściwości naczelnika urzędu skarbowego (dotyczy tylko "
                               "zgłoszenia aktualizacyjnego)"},
                              {7, 0,
                               "Poprzednio właściwy naczelnik urzędu skarbowego (należy wypełnić tylko w "
                               "przypadku zaznaczenia w poz.6 kwadratu nr 2)"},
                              {14, 0, "Data urodzenia (dzień - miesiąc - rok)"},
                              {18, 0, "Rodzaj dokumentu stwierdzającego tożsamość 2)"},
                              {19, 0, "Seria i numer dokumentu stwierdzającego tożsamość 2)"},
                              {20, 0,
                               "Obywatelstwo (należy podać wszystkie obywatelstwa posiadane w dniu składania "
                               "zgłoszenia)"},
                              {21, 0,
                               "Numery zmienionych pozycji (należy zaznaczyć kwadraty z numerami pozycji, w "
                               "których nastąpiła zmiana danych):"},
                              {21, 8, "8"},
                              {21, 9, "9"},
                              {21, 10, "10"},
                              {21, 11, "11"},
                              {21, 12, "12"},
                              {21, 13, "13"},
                              {21, 14, "14"},
                              {21, 15, "15"},
                              {21, 17, "17"},
                              {21, 18, "18"},
                              {21, 19, "19"},
                              {21, 20, "20"},
                              {22, 0, "Kraj"},
                              {23, 0, "Numer"},
                              {24, 0, "Kraj"},
                              {25, 0, "Numer"},
                              {26, 0, "Data zamieszkania (dzień - miesiąc - rok)"},
                              {37, 1,
                               "Kwadrat należy zaznaczyć, jeżeli składający nie posiada adresu miejsca "
                               "zameldowania"},
                              {38, 1,
                               "Kwadrat należy zaznaczyć, jeżeli korespondencja ma być wysyłana na niżej "
                               "podany adres miejsca zameldowania"},
                              {39, 0, "Data zameldowania (dzień - miesiąc - rok)"},
                              {50, 0, common::Telefon},
                              {51, 0, "Faks"},
                              {52, 0, "E-mail"},
                              {57, 0, "Rezygnacja"},
                          }),
                          Head, nipcaption::PersonIdentity, AddressCaptions(27), AddressCaptions(40),
                          BankAccountCaptions(53));
}

// The shared positions as the entry screens of NIP-1 and NIP-3 word them where they shorten
// the form's words or break them otherwise.
inline constexpr auto PersonScreenWords = std::to_array<TSheetCaption>({
    {1, 0, "Numer Identyfikacji Podatkowej"},
    {6, 0, "Nastąpiła zmiana właściwości naczelnika urzędu skarbowego"},
    {7, 0, "Poprzednio właściwy naczelnik urzędu skarbowego"},
    {14, 0, "Data urodzenia"},
    {20, 0, "Obywatelstwo (podać wszystkie posiadane obywatelstwa)"},
    {21, 0, "Numery zmienionych pozycji"},
    {26, 0, "Data zamieszkania"},
    {37, 1, "Kwadrat należy zaznaczyć, jeżeli składający\nnie posiada adresu miejsca zameldowania"},
    {38, 1,
     "Kwadrat należy zaznaczyć, jeżeli\nkorespondencja ma być wysyłana na niżej\npodany adres miejsca "
     "zameldowania"},
    {39, 0, "Data zameldowania"},
});

// The headings of the parts NIP-1 and NIP-3 share, A to B.7.
inline constexpr auto PersonHeadings = std::to_array<TSheetHeading>({
    {"A.", "CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA"},
    {"B.", "DANE SKŁADAJĄCEGO"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "INFORMACJA O ZMIANACH DANYCH WSKAZANYCH W CZĘŚCI B.1."},
    {"B.3.", "INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH"},
    {"B.4.", "ADRES MIEJSCA ZAMIESZKANIA"},
    {"B.5.", "ADRES MIEJSCA ZAMELDOWANIA"},
    {"B.6.", "KONTAKT"},
    {"B.7.", "OSOBISTY RACHUNEK BANKOWY ", "OSOBISTY RACHUNEK BANKOWY"},
});

// The part NIP-1 and NIP-3 close with before the office's: the filer's signature.
inline constexpr const char* SignerHeading =
    "PODPIS SKŁADAJĄCEGO / DANE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO";

// The office's part `part`.
constexpr TSheetHeading OfficeNotes(const char* part) {
    return {part, "ADNOTACJE URZĘDU SKARBOWEGO"};
}

// The parts NIP-B and NIP-C share: the filer's data and the closing parts.
inline constexpr auto AttachmentHeadings = std::to_array<TSheetHeading>({
    {"A.", "DANE IDENTYFIKACYJNE PODMIOTU"},
    {"C.", "PODPIS KAŻDEJ OSOBY WSKAZANEJ W CZĘŚCI E ZGŁOSZENIA NIP-1 / NIP-2"},
    OfficeNotes("D."),
});

// Notes several of the forms print alike.
inline constexpr const char* NamesNote = "Nazwy należy podać w dokładnym brzmieniu.";
inline constexpr const char* ForeignNumbersNote =
    "Należy podać numery identyfikacyjne uzyskane w innych krajach dla celów podatkowych.";
inline constexpr const char* CountNote = "Należy podać liczbę dołączonych formularzy.";
inline constexpr const char* RegistrationAct =
    "Ustawa z dnia 13 października 1995 r. o zasadach ewidencji i identyfikacji podatników i płatników (Dz. "
    "U. z 2004 r. Nr 269, poz. 2681, z późn. zm.), zwana dalej „ustawą”.";

// The edition's mark beside the symbol in the footer of the pages that draw their own, made
// from the sheet's edition.
inline constexpr TTextTable<1> EditionMark = {{EditionMarkText}};

// What NIP-1, NIP-2 and NIP-3 print alike under their head: the kind of filing beside the
// symbol, the labels of the opening notes, the act they are filed under and when a filing is
// due.
inline constexpr TTextTable<7> MainFormTexts = {{
    {"kind", "ZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE"},
    {"basis.label", "Podstawa prawna:"},
    {"filer.label", "Składający:"},
    {"term.label", "Termin składania:"},
    {"office.label", "Miejsce składania:"},
    {"basis", RegistrationAct},
    {"term",
     "Przed dokonaniem pierwszej czynności podlegającej opodatkowaniu lub przed złożeniem pierwszej "
     "deklaracji; zgłoszenie aktualizacyjne w terminie 7 dni od dnia, w którym nastąpiła zmiana danych."},
}};

// The notes of the parts NIP-1 and NIP-3 share, and where both are filed.
inline constexpr TTextTable<7> PersonTexts = {{
    {"office", "Urząd skarbowy według miejsca zamieszkania składającego; zgłoszenie aktualizacyjne - urząd "
               "skarbowy właściwy w dniu składania zgłoszenia."},
    {"A.note",
     "W poz. 4 należy zaznaczyć kwadrat nr 1, gdy zgłoszenie jest składane w celu nadania NIP, albo "
     "kwadrat nr 2, gdy zgłoszenie jest składane w związku ze zmianą danych objętych zgłoszeniem."},
    {"B.2.note", "Należy wypełnić tylko w przypadku zgłoszenia aktualizacyjnego."},
    {"B.3.note", ForeignNumbersNote},
    {"B.4.note",
     "Adres miejsca zamieszkania decyduje o właściwości miejscowej naczelnika urzędu skarbowego."},
    {"B.5.note",
     "Należy wypełnić, jeżeli adres zameldowania na pobyt stały jest inny niż adres miejsca zamieszkania."},
    {"B.7.note",
     "Należy podać osobisty rachunek bankowy, na który ma być dokonywany zwrot podatku, jeżeli składający "
     "nie "
     "wskazał rachunku związanego z prowadzoną działalnością gospodarczą. Rachunek może być prowadzony przez "
     "bank lub spółdzielczą kasę oszczędnościowo-kredytową. Zaznaczenie kwadratu w poz. 57 oznacza "
     "rezygnację "
     "z rachunku wskazanego wcześniej."},
}};

// What NIP-B and NIP-C print alike: the edition's mark, whom they are attached to, and the
// notes on the filer's NIP and kind (the screens word the NIP's and the person's otherwise).
inline constexpr auto AttachmentTexts = JoinedTexts(
    EditionMark,
    TTextTable<5>{{
        {"attachment", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2"},
        {"only", "Formularz może być składany tylko jako załącznik do formularzy NIP-1 i NIP-2."},
        {"nip.note",
         "1) Należy podać Numer Identyfikacji Podatkowej podmiotu składającego zgłoszenie NIP-1 lub NIP-2, "
         "do "
         "którego dołączany jest formularz.",
         "1) Numer identyfikacji podatkowej należy podać w przypadku składania formularza wraz ze "
         "zgłoszeniem "
         "aktualizacyjnym."},
        {"legal", "* - dotyczy podmiotu niebędącego osobą fizyczną"},
        {"natural", "** - dotyczy osoby fizycznej", "** - dotyczy podmiotu będącego osobą fizyczną"},
    }});

} // namespace nip4

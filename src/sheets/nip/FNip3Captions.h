#pragma once

// The captions of the NIP-3 form, edition 3, as its report pages print them, and as its entry
// screen words the ones it words otherwise. The NIP, the purpose section, the identification
// data, the foreign numbers, the addresses, the bank account and the office's frames take
// theirs from the edition-3 family's captions.

#include "sheets/SheetCaptions.h"
#include "sheets/nip/FNip3Wsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nip3 {

// An address from position `first` (twelve parts) and the date beside it.
constexpr TCaptionTable<13> DatedAddress(int first, const char* date) {
    return JoinedCaptions(nip3edcaptions::AddressCaptions(first),
                          TCaptionTable<1>{{{static_cast<std::int16_t>(first + 12), 0, date}}});
}

// The positions of the form that no other form of the family prints alike.
inline constexpr TCaptionTable<9> Own = {{
    {21, 0, "Numery zmienionych poz."},
    {22, 0, "Data zmiany (dzień - miesiąc - rok)"},
    {23, 0, "Numery zmienionych poz."},
    {24, 0, "Data zmiany (dzień - miesiąc - rok)"},
    {44, 1, nip3edcaptions::CorrespondenceBelow},
    {62, 0, "NIP-3"},
    {63, 0, "Data zakończenia działalności gospodarczej (dzień-miesiąc-rok)"},
    {68, 0, common::Nip},
    {69, 0, "Nazwa pełna lub imię i nazwisko podmiotu"},
}};

} // namespace nip3

inline constexpr auto Nip3Captions =
    RewordedCaptions(JoinedCaptions(nip3edcaptions::Person, nip3edcaptions::Purpose,
                                    nip3edcaptions::ForeignNumber(25), nip3edcaptions::ForeignNumber(28),
                                    nip3::DatedAddress(31, "Data zameldowania (dzień - miesiąc - rok)"),
                                    nip3::DatedAddress(45, "Data zamieszkania (dzień - miesiąc - rok)"),
                                    nip3edcaptions::AccountCaptions(58), nip3edcaptions::Signer(64),
                                    nip3edcaptions::OfficeFrames(70), nip3::Own),
                     {{61, 0, "Rezygnacja"}});

// The captions as the entry screen words them where it words the form's otherwise.
inline constexpr auto Nip3ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Nip3Captions, nip3edcaptions::PersonOnScreen),
                     {
                         {22, 0, "Data zmiany"},
                         {24, 0, "Data zmiany"},
                         {43, 0, "Data zameldowania"},
                         {57, 0, "Data zamieszkania"},
                         {63, 0, "Data zakończenia działalności gospodarczej"},
                         {66, 0, "Data wypełnienia zgłoszenia"},
                         {67, 0, "Podpis składającego"},
                         {70, 0, nip3edcaptions::OfficeNotesOnScreen},
                     });

// The headings of the form's parts, and the screen's words for those it words otherwise.
inline constexpr auto Nip3_3Headings = std::to_array<TSheetHeading>({
    {"A.", "CEL I MIEJSCE ZŁOŻENIA ZGŁOSZENIA"},
    {"B.", "DANE SKŁADAJĄCEGO"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "INFORMACJA O ZMIANACH DANYCH WSKAZANYCH W CZĘŚCI B.1.", "INFORMACJA O ZMIANIE DANYCH"},
    {"B.3.", "INFORMACJA O NUMERACH IDENTYFIKACYJNYCH UZYSKANYCH W INNYCH KRAJACH"},
    {"B.4.", "ADRES MIEJSCA ZAMELDOWANIA"},
    {"B.5.", "ADRES MIEJSCA ZAMIESZKANIA"},
    {"B.6.", "OSOBISTY RACHUNEK BANKOWY"},
    {"C.", "INFORMACJE DODATKOWE"},
    {"D.", "OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ",
     "OŚWIADCZENIE I PODPIS SKŁADAJĄCEGO"},
    {"E.", "DANE PODMIOTU, ZA POŚREDNICTWEM KTÓREGO PRZEKAZYWANY JEST FORMULARZ",
     "DANE PODMIOTU PRZEKAZUJĄCEGO FORMULARZ"},
    {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
});

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto Nip3_3Texts = JoinedTexts(
    nip3edcaptions::Texts,
    TTextTable<5>{{
        {"symbol", "NIP-3"},
        {"title", "ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE OSOBY FIZYCZNEJ",
         "NIP-3\nZGŁOSZENIE IDENTYFIKACYJNE / ZGŁOSZENIE AKTUALIZACYJNE"},
        {"closed", "Należy wypełnić, jeżeli składający zakończył prowadzenie "
                   "działalności gospodarczej jako osoba fizyczna."},
        {"basis", "Składający: Osoba fizyczna niebędąca podatnikiem prowadzącym jednoosobowo działalność "
                  "gospodarczą.\n"
                  "Miejsce składania: Urząd skarbowy według miejsca zamieszkania składającego."},
        {"reference", "Min.Fin. 2818/IB"},
    }});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip3Boxes[] = {{4, 70}, {6, 72}, {16, 74}, {26, 76}, {29, 78}};
inline constexpr NipSheet Nip3Sheet{
    .Form = {Nip3Wsp, Nip3Captions, Nip3ScreenCaptions, Nip3_3Headings, Nip3_3Texts},
    .Boxes = Nip3Boxes,
    .Version = "3"};

#pragma once

// The captions of the NIP-2/A form, edition 4, that its entry screen and its report pages
// print alike: the positions' own (box 0) and their boxes'.

#include "sheets/nip/FNip2A_4Wsp.h"
#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipSheet.h"

namespace nip2a_4 {

// The unit of section B whose reason is position k: the reason and its boxes, the full and
// short name, the NIP and the REGON, and the address of its seat from k + 5.
constexpr TCaptionTable<18> UnitCaptions(int k) {
    const auto at = [k](int offset) { return static_cast<std::int16_t>(k + offset); };
    return JoinedCaptions(
        std::to_array<TSheetCaption>({
            {at(0), 0, "Powód zgłoszenia jednostki (zaznaczyć właściwy kwadrat):"},
            {at(0), 1, "1. utworzenie (rejestracja)"},
            {at(0), 2, "2. zmiana danych"},
            {at(0), 3, "3. likwidacja (wyrejestrowanie)"},
            {at(1), 0, common::NazwaPelna},
            {at(2), 0, "Nazwa skrócona"},
            {at(3), 0, "NIP 1)"},
            {at(4), 0, "Numer Identyfikacyjny REGON (dotyczy posiadających wpis do rejestru podmiotów)"},
        }),
        AddressCaptions(k + 5));
}

// The heading of each internal unit's part, shorter on the form than on the screen.
inline constexpr const char* UnitHeading = "DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ";
inline constexpr const char* UnitHeadingOnScreen =
    "DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ (PODATNIKA LUB PŁATNIKA)";

} // namespace nip2a_4

inline constexpr auto Nip2A_4Captions =
    JoinedCaptions(std::to_array<TSheetCaption>({
                       {1, 0, "Numer Identyfikacji Podatkowej 1) jednostki macierzystej"},
                       {2, 0, common::NazwaPelna},
                       {3, 0, "Nazwa skrócona"},
                       {4, 0, "Numer Identyfikacyjny REGON"},
                   }),
                   nip2a_4::UnitCaptions(5), nip2a_4::UnitCaptions(20), nip2a_4::UnitCaptions(35),
                   nip2a_4::UnitCaptions(50), nip4::ClosingCaptions(65));

// The captions as the entry screen words them where it words the form's otherwise: the NIP
// named with its mark, "identyfikacyjny" in small letters, the closing.
inline constexpr auto Nip2A_4ScreenCaptions = RewordedInBlocks(
    RewordedCaptions(
        RewordedCaptions(Nip2A_4Captions,
                         {{1, 0, "Numer Identyfikacji Podatkowej (NIP) 1) jednostki macierzystej"},
                          {4, 0, "Numer identyfikacyjny REGON"}}),
        nip4::ClosingOnScreen(65)),
    9, 54, 15, {{0, 0, "Numer identyfikacyjny REGON (dotyczy posiadających wpis do rejestru podmiotów)"}});

// The headings of the form's parts: the parent unit, then each internal unit's data, its
// identification and its seat.
inline constexpr auto Nip2A_4Headings = std::to_array<TSheetHeading>({
    {"A.", "DANE IDENTYFIKACYJNE JEDNOSTKI MACIERZYSTEJ"},
    {"B.", "DANE WYODRĘBNIONYCH JEDNOSTEK WEWNĘTRZNYCH"},
    {"B.1.", nip2a_4::UnitHeading, nip2a_4::UnitHeadingOnScreen},
    {"B.1.1.", "DANE IDENTYFIKACYJNE"},
    {"B.1.2.", "ADRES SIEDZIBY"},
    {"B.2.", nip2a_4::UnitHeading, nip2a_4::UnitHeadingOnScreen},
    {"B.2.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.2.", "ADRES SIEDZIBY"},
    {"B.3.", nip2a_4::UnitHeading, nip2a_4::UnitHeadingOnScreen},
    {"B.3.1.", "DANE IDENTYFIKACYJNE"},
    {"B.3.2.", "ADRES SIEDZIBY"},
    {"B.4.", nip2a_4::UnitHeading, nip2a_4::UnitHeadingOnScreen},
    {"B.4.1.", "DANE IDENTYFIKACYJNE"},
    {"B.4.2.", "ADRES SIEDZIBY"},
    {"C.", "PODPIS KAŻDEJ OSOBY WSKAZANEJ W CZĘŚCI E ZGŁOSZENIA NIP-2",
     "PODPISY OSÓB REPREZENTUJĄCYCH SKŁADAJĄCEGO"},
    nip4::OfficeNotes("D."),
});

// The form's own texts: its symbol, whom it is attached to, its notes (the NIP's as the
// screens of the attachments word it) and the screen's title and note on the units' names.
inline constexpr auto Nip2A_4Texts = JoinedTexts(
    nip4::EditionMark,
    TTextTable<7>{{
        {"symbol", "NIP-2/A"},
        {"attachment", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2"},
        {"title", "INFORMACJA O WYODRĘBNIONYCH JEDNOSTKACH WEWNĘTRZNYCH PODMIOTU, BĘDĄCYCH PODATNIKAMI LUB "
                  "PŁATNIKAMI"},
        {"only", "Formularz może być składany tylko jako załącznik do formularza NIP-2."},
        {"nip.note",
         "1) Numer Identyfikacji Podatkowej wyodrębnionej jednostki wewnętrznej podaje się, jeżeli został "
         "jej "
         "nadany.",
         "1) Numer identyfikacji podatkowej należy podać w przypadku składania formularza wraz ze "
         "zgłoszeniem "
         "aktualizacyjnym."},
        {"names", nip4::NamesNote},
        {"B.names", "Nazwy jednostek należy podać w brzmieniu zgodnym z dokumentem o ich utworzeniu."},
    }});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip2A_4Boxes[] = {{5, 66}, {20, 69}, {35, 72}, {50, 75}};
inline constexpr NipSheet Nip2A_4Sheet{
    .Form = {Nip2A_4Wsp, Nip2A_4Captions, Nip2A_4ScreenCaptions, Nip2A_4Headings, Nip2A_4Texts},
    .Boxes = Nip2A_4Boxes,
    .Version = "4"};

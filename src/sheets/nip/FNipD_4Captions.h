#pragma once

// The captions of the NIP-D form, edition 4, that its entry screen and its report pages
// print alike: the company's names and, for each of the three partners, the reason, the
// form of participation and the kind with their boxes, the NIP and the address.

#include "sheets/nip/FNipD_4Wsp.h"
#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nipd_4 {

// The partner whose reason is position p, the date of the reason (its words naming p), its
// name as the partner's block words it, and its address from p + 7.
constexpr TCaptionTable<28> PartnerCaptions(int p, const char* date, const char* name) {
    const auto at = [p](int offset) { return static_cast<std::int16_t>(p + offset); };
    return JoinedCaptions(ShiftedCaptions(nipcaption::Partner, p),
                          std::to_array<TSheetCaption>({
                              {at(0), 0, "Powód złożenia informacji (zaznaczyć właściwy kwadrat):"},
                              {at(1), 0, date},
                              {at(3), 3, "3. spółka tworząca grupę"},
                              {at(4), 0, name},
                              {at(5), 0, "NIP"},
                              {at(6), 0, "Numer Identyfikacyjny REGON * / Numer ewidencyjny PESEL **"},
                          }),
                          AddressCaptions(p + 7));
}

// The full name of the first two partners with the asterisk closed up to the slash.
inline constexpr const char* NameCloseUp = "Nazwa pełna */ Nazwisko, pierwsze imię, data urodzenia **";

// The headings of each partner's part and of its address.
inline constexpr const char* PartnerHeading = "DANE WSPÓLNIKA / SPÓŁKI TWORZĄCEJ GRUPĘ";
inline constexpr const char* PartnerAddress = "ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **";

} // namespace nipd_4

inline constexpr auto NipD_4Captions = JoinedCaptions(
    std::to_array<TSheetCaption>({
        {1, 0, "Numer Identyfikacji Podatkowej 1) spółki lub podatkowej grupy kapitałowej"},
        {2, 0, common::NazwaPelna},
        {3, 0, "Nazwa skrócona"},
        {4, 0, "Numer Identyfikacyjny REGON"},
    }),
    nipd_4::PartnerCaptions(5, "Data wystąpienia okoliczności wskazanej w poz.5", nipd_4::NameCloseUp),
    nipd_4::PartnerCaptions(22, "Data wystąpienia okoliczności wskazanej w poz.22", nipd_4::NameCloseUp),
    nipd_4::PartnerCaptions(39, "Data wystąpienia okoliczności wskazanej w poz.39", common::Nazwa),
    nip4::ClosingCaptions(56));

// The captions as the entry screen words them where it words the form's otherwise: the NIP
// named with its mark, "identyfikacyjny" in small letters, the partners' names spaced alike,
// the closing.
inline constexpr auto NipD_4ScreenCaptions = RewordedInBlocks(
    RewordedCaptions(
        RewordedCaptions(
            NipD_4Captions,
            {{1, 0, "Numer Identyfikacji Podatkowej (NIP) 1) spółki lub podatkowej grupy kapitałowej"},
             {4, 0, "Numer identyfikacyjny REGON"},
             {9, 0, common::Nazwa},
             {26, 0, common::Nazwa}}),
        nip4::ClosingOnScreen(56)),
    5, 39, 17, {{6, 0, common::RegonLubPesel}});

// The headings of the form's parts: the company, then each partner's data, its identification
// and its address.
inline constexpr auto NipD_4Headings = std::to_array<TSheetHeading>({
    {"A.", "DANE IDENTYFIKACYJNE SPÓŁKI LUB GRUPY"},
    {"B.", "WSPÓLNICY / SPÓŁKI TWORZĄCE GRUPĘ"},
    {"B.1.", nipd_4::PartnerHeading},
    {"B.1.1.", "DANE IDENTYFIKACYJNE"},
    {"B.1.2.", "ADRES SIEDZIBY* / ADRES ZAMIESZKANIA **", nipd_4::PartnerAddress},
    {"B.2.", nipd_4::PartnerHeading},
    {"B.2.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.2.", nipd_4::PartnerAddress},
    {"B.3.", nipd_4::PartnerHeading},
    {"B.3.1.", "DANE IDENTYFIKACYJNE"},
    {"B.3.2.", nipd_4::PartnerAddress},
    {"C.", "PODPIS KAŻDEJ OSOBY WSKAZANEJ W CZĘŚCI E ZGŁOSZENIA NIP-2"},
    nip4::OfficeNotes("D."),
});

// The form's own texts: its symbol, whom it is attached to, who files it (in the form's three
// lines; the screen words it in one sentence), its notes and footnotes, and the screen's title
// and footnote on the NIP.
inline constexpr TTextTable<9> NipD_4Texts = {{
    {"symbol", "NIP-D"},
    {"attachment", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2"},
    {"title",
     "INFORMACJA O WSPÓLNIKACH SPÓŁKI CYWILNEJ, JAWNEJ, PARTNERSKIEJ, KOMANDYTOWEJ,\nKOMANDYTOWO-AKCYJNEJ "
     "ORAZ O SPÓŁKACH TWORZĄCYCH PODATKOWĄ GRUPĘ KAPITAŁOWĄ"},
    {"filer",
     "Formularz przeznaczony dla spółek cywilnych, jawnych, partnerskich, "
     "komandytowych,\nkomandytowo-akcyjnych "
     "oraz podatkowych grup kapitałowych, składany jako załącznik\ndo zgłoszenia NIP-2.",
     "Formularz składa spółka lub podatkowa grupa kapitałowa jako załącznik do zgłoszenia NIP-2."},
    {"names", nip4::NamesNote},
    {"B.note", "Należy podać dane wszystkich wspólników spółki lub spółek tworzących grupę.",
     "(niepotrzebne skreślić)\nW przypadku większej liczby wspólników lub spółek należy wypełnić kolejny "
     "formularz NIP-D."},
    {"footnotes", nipcaption::KindFootnotes,
     "* dotyczy podmiotu niebędącego osobą fizyczną\n** dotyczy wspólnika będącego osobą fizyczną"},
    {"nip.note",
     "1) Numer identyfikacji podatkowej spółki lub grupy oraz wspólników podaje się, jeżeli został "
     "nadany."},
}};

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords NipD_4Boxes[] = {{5, 57}, {22, 68}, {39, 79}};
inline constexpr NipSheet NipD_4Sheet{
    .Form = {NipD_4Wsp, NipD_4Captions, NipD_4ScreenCaptions, NipD_4Headings, NipD_4Texts},
    .Boxes = NipD_4Boxes,
    .Version = "4"};

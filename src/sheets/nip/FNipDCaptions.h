#pragma once

// The captions of the NIP-D form, edition 3: the company's NIP, names and REGON, each
// partner's reason, date, form of participation, kind, name, numbers and address, and the
// closing.

#include "sheets/nip/FNipDWsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nipd {

// The partner whose reason is position p, its address from p + 7; this edition's third kind
// is a member of a group.
constexpr TCaptionTable<30> PartnerCaptions(int p) {
    return JoinedCaptions(
        ShiftedCaptions(
            JoinedCaptions(
                nipcaption::Partner,
                {
                    {0, 0, "Powód złożenia informacji (zaznaczyć właściwy kwadrat):"},
                    {1, 0, "Data przystąpienia lub wystąpienia ze spółki / grupy (dzień - miesiąc - rok):"},
                    {3, 3, "3. spółka wchodząca w skład grupy"},
                    {4, 0, "Nazwa pełna */ Nazwisko, pierwsze imię, data urodzenia **"},
                    {5, 0, "Numer Identyfikacji Podatkowej 1)"},
                    {6, 0, "Numer Identyfikacyjny REGON * / Numer ewidencyjny PESEL **"},
                }),
            p),
        nip3edcaptions::AddressCaptions(p + 7));
}

} // namespace nipd

inline constexpr auto NipDCaptions =
    JoinedCaptions(TCaptionTable<4>{{
                       {1, 0, "Numer Identyfikacji Podatkowej 1) spółki lub podatkowej grupy kapitałowej"},
                       {2, 0, common::NazwaPelna},
                       {3, 0, "Nazwa skrócona"},
                       {4, 0, "Numer Identyfikacyjny REGON"},
                   }},
                   nipd::PartnerCaptions(5), nipd::PartnerCaptions(24), nipd::PartnerCaptions(43),
                   nip3edcaptions::SignOff(62));

// The captions as the entry screen words them where it shortens the form's or words them
// otherwise.
inline constexpr auto NipDScreenCaptions =
    RewordedInBlocks(RewordedCaptions(NipDCaptions, {{1, 0, "NIP"},
                                                     {4, 0, "Numer identyfikacyjny REGON"},
                                                     {64, 0, "Data wypełnienia formularza"}}),
                     5, 43, 19,
                     {{0, 0, "Powód zgłoszenia informacji (zaznaczyć właściwy kwadrat):"},
                      {1, 0, "Data przystąpienia lub wystąpienia ze spółki / grupy"},
                      {4, 0, common::Nazwa},
                      {5, 0, "Numer Identyfikacji Podatkowej"},
                      {6, 0, "Numer identyfikacyjny REGON*/Numer ewidencyjny PESEL **"}});

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto NipDTexts =
    JoinedTexts(nip3edcaptions::Texts, TTextTable<4>{{
                                           {"symbol", "NIP-D"},
                                           {"title", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2\n"
                                                     "INFORMACJA O WSPÓLNIKACH"},
                                           {"basis", nip3edcaptions::AttachmentBasis},
                                           {"reference", "Min.Fin. 2824/IB"},
                                       }});

// The headings of the form's parts: the company or group, the three partners (the first's
// address printed with no space before its *) and the closing.
inline constexpr auto NipDHeadings = RewordedHeadings(
    JoinedHeadings(JoinedHeadings(THeadingTable<2>{{{"A.", "DANE IDENTYFIKACYJNE SPÓŁKI LUB GRUPY",
                                                     nip3edcaptions::FilerOnScreen},
                                                    {"B.", "WSPÓLNICY / SPÓŁKI WCHODZĄCE W SKŁAD GRUPY",
                                                     "Wspólnicy / spółki wchodzące w skład grupy"}}},
                                  nip3edcaptions::Blocks<3>(THeadingTable<3>{
                                      {{"", "DANE WSPÓLNIKA / SPÓŁKI WCHODZĄCEJ W SKŁAD GRUPY"},
                                       {"", "DANE IDENTYFIKACYJNE"},
                                       {"", "ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **"}}})),
                   THeadingTable<2>{{{"C.", "OŚWIADCZENIE I PODPIS OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO",
                                      nip3edcaptions::DeclarantOnScreen},
                                     {"D.", nip3edcaptions::OfficeHeading}}}),
    {{"B.1.2.", "ADRES SIEDZIBY* / ADRES ZAMIESZKANIA **"}});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords NipDBoxes[] = {{5, 65},  {7, 68},  {8, 73},  {24, 76}, {26, 79},
                                           {27, 84}, {43, 87}, {45, 90}, {46, 95}};
inline constexpr NipSheet NipDSheet{
    .Form = {NipDWsp, NipDCaptions, NipDScreenCaptions, NipDHeadings, NipDTexts},
    .Boxes = NipDBoxes,
    .Version = "3"};

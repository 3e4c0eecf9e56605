#pragma once

// The captions of the NIP-3 form, edition 4, that its entry screen and its report pages
// print alike: the positions it shares with NIP-1, and its own sections' signatures, the
// intermediary and the tax office's boxes.

#include "sheets/nip/FNip3_4Wsp.h"
#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

inline constexpr auto Nip3_4Captions = JoinedCaptions(
    nip4::PersonCaptions(),
    std::to_array<TSheetCaption>({
        {58, 0, "Data zakończenia działalności gospodarczej (dzień - miesiąc - rok)"},
        {59, 1,
         "Informacja o dołączeniu dokumentu stwierdzającego zakończenie\ndziałalności gospodarczej "
         "(zaznaczyć kwadrat w przypadku\ndołączenia dokumentu)"},
        {60, 1,
         "Informacja o dołączeniu dokumentu dotyczącego\npełnomocnictwa albo postanowienia sądu o "
         "ustanowieniu kuratora\n(zaznaczyć kwadrat w przypadku dołączenia dokumentu)"},
        {67, 0, "NIP"},
        {68, 0, "Pieczęć, nazwa pełna lub imię i nazwisko podmiotu"},
        {69, 0, "Uwagi urzędu skarbowego"},
        {70, 0, common::IdentyfikatorPrzyjmujacego},
        {71, 0, common::PodpisPrzyjmujacego},
    }),
    nip4::SignerCaptions(61, nip3edcaptions::SignatureWords), nip4::RegistrationCaptions(72));

// The captions as the entry screen words them where it shortens the form's.
inline constexpr auto Nip3_4ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Nip3_4Captions, nip4::PersonScreenWords),
                     {
                         {18, 0, "Rodzaj dokumentu stwierdzającego tożsamość"},
                         {19, 0, "Seria i nr dokumentu stwierdzającego tożsamość"},
                         {58, 0, "Data zakończenia działalności gospodarczej"},
                         {65, 0, "Data wypełnienia zgłoszenia"},
                     });

// The headings of the form's parts, and the screen's words where they differ.
inline constexpr auto Nip3_4Headings = JoinedHeadings(
    nip4::PersonHeadings, std::to_array<TSheetHeading>({
                              {"C.", "INFORMACJE DODATKOWE"},
                              {"D.", nip4::SignerHeading},
                              {"E.", "DANE PODMIOTU, ZA POŚREDNICTWEM KTÓREGO PRZEKAZYWANY JEST FORMULARZ"},
                              {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
                          }));

// The form's own texts: its symbol and whom it is for (the screen's title words it otherwise),
// the opening notes with its own term and the notes under its parts.
inline constexpr auto Nip3_4Texts = RewordedTexts(
    JoinedTexts(
        nip4::MainFormTexts, nip4::PersonTexts,
        TTextTable<6>{{
            {"symbol", "NIP-3"},
            {"whom", "osoby fizycznej niebędącej przedsiębiorcą",
             "OSOBY FIZYCZNEJ NIEPROWADZĄCEJ SAMODZIELNIE\nDZIAŁALNOŚCI GOSPODARCZEJ"},
            {"filer", "Formularz przeznaczony dla osób fizycznych będących podatnikami lub płatnikami "
                      "podatków albo płatnikami składek na ubezpieczenia społeczne lub ubezpieczenie "
                      "zdrowotne, które nie prowadzą jednoosobowo działalności gospodarczej, w tym:\n- "
                      "osób, które zakończyły prowadzenie działalności gospodarczej,\n- wspólników spółek "
                      "cywilnych, jawnych, partnerskich i komandytowych,\n- osób prowadzących działy "
                      "specjalne produkcji rolnej."},
            {"C.note", "Datę zakończenia działalności gospodarczej wypełniają osoby, które zakończyły "
                       "jednoosobowe prowadzenie działalności gospodarczej."},
            {"D.note", "Dane osoby reprezentującej składającego wypełnia się, gdy zgłoszenie podpisuje "
                       "pełnomocnik lub kurator."},
            {"E.note", "Wypełnia podmiot, za pośrednictwem którego zgłoszenie jest przekazywane."},
        }}),
    {{"term", "Przed dokonaniem pierwszej czynności podlegającej opodatkowaniu lub przed złożeniem pierwszej "
              "deklaracji; zgłoszenie aktualizacyjne w terminie 7 dni od dnia zmiany danych."}});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords Nip3_4Boxes[] = {{4, 69}, {6, 71}, {16, 73}, {21, 75}};
inline constexpr NipSheet Nip3_4Sheet{
    .Form = {Nip3_4Wsp, Nip3_4Captions, Nip3_4ScreenCaptions, Nip3_4Headings, Nip3_4Texts},
    .Boxes = Nip3_4Boxes,
    .Version = "4"};

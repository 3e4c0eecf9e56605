/*
 * Describes the attachment VAT-R/UE in the same constant tables as its main form and links the
 * two. The printed captions feed the screen's, which replace five of them, and the sheet at the
 * end collects both with the headings, texts, boxes and places. FVatRCaptions.h has to come first,
 * because the last table stores the address of VatR_7Sheet.
 */
#pragma once

// The captions of the VAT-R/UE form, edition 1, as printed and as its entry screen words them,
// and the headings of its parts.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/FVatRCaptions.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/VatCaptions.h"

// The rows match the 20 records of VatRUEWsp in number: eight positions and twelve squares. The
// squares' records run on without a gap through positions 2, 4, 6 and 8, so a fifth square under
// position 4 would fall on record 15, now the first square of position 6, and the places and
// VatRUEBoxes would have to move with it.
inline constexpr TCaptionTable<20> VatRUECaptions = {{
    {1, 0, common::Nip},
    {2, 0, vatcaption::RodzajZaznaczyc},
    {2, 1, common::NieOsobaFizyczna},
    {2, 2, common::OsobaFizyczna},
    {3, 0, common::Nazwa},
    {4, 0, "Rejestracja podatników VAT UE (można zaznaczyć więcej niż jeden kwadrat):"},
    {4, 1, "1. wewnątrzwspólnotowa dostawa towarów"},
    {4, 2, "2. wewnątrzwspólnotowe nabycie towarów przez podatnika czynnego"},
    {4, 3, "3. wewnątrzwspólnotowe nabycie towarów przez podatnika zwolnionego lub osobę prawną"},
    {4, 4, "4. nabycie usług, o których mowa w art. 28 ustawy"},
    {5, 0,
     "Przewidywana data rozpoczęcia wykonywania czynności wymienionych w poz. 4 (dzień - miesiąc - rok)"},
    {6, 0, "Informacje o zakończeniu dokonywania transakcji wewnątrzwspólnotowych:"},
    {6, 1, "1. zakończenie wewnątrzwspólnotowych dostaw towarów"},
    {6, 2, "2. zakończenie wewnątrzwspólnotowych nabyć towarów"},
    {6, 3, "3. zakończenie nabywania usług, o których mowa w art. 28 ustawy"},
    {6, 4, "4. rezygnacja z opodatkowania wewnątrzwspólnotowego nabycia towarów"},
    {7, 0, "Data zaprzestania wykonywania czynności wymienionych w poz. 6 (dzień - miesiąc - rok)"},
    {8, 0, "Czy podatnik złożył kaucję w urzędzie skarbowym:"},
    {8, 1, common::Tak1},
    {8, 2, common::Nie2},
}};

// The screen names the positions shorter.
inline constexpr auto VatRUEScreenCaptions = RewordedCaptions(
    VatRUECaptions, {
                        {4, 0, "Rejestracja podatników VAT UE"},
                        {5, 0, "Przewidywana data rozpoczęcia czynności z poz. 4"},
                        {6, 0, "Informacje o zakończeniu dokonywania transakcji wewnątrzwspólnotowych"},
                        {7, 0, "Data ostatniej czynności z poz. 6"},
                        {8, 0, "Kaucja złożona w urzędzie skarbowym"},
                    });

// The keys differ from VAT-R's for the same words: DANE PODATNIKA is part A. here and B. there,
// DANE IDENTYFIKACYJNE is A.1. here and B.1. there, so neither table can stand in for the other.
inline constexpr THeadingTable<3> VatRUEHeadings = {{
    {"A.", "DANE PODATNIKA"},
    {"A.1.", "DANE IDENTYFIKACYJNE"},
    {"B.", "INFORMACJE DOTYCZĄCE WYKONYWANIA TRANSAKCJI WEWNĄTRZWSPÓLNOTOWYCH"},
}};

// The texts under the head: the screen shows the title in one line and the attachment's note
// without its full stop.
inline constexpr auto VatRUETexts = JoinedTexts(
    TTextTable<6>{{
        {"symbol", "VAT-R/UE"},
        {"title", "ZGŁOSZENIE W ZAKRESIE TRANSAKCJI\nWEWNĄTRZWSPÓLNOTOWYCH",
         "ZGŁOSZENIE W ZAKRESIE TRANSAKCJI WEWNĄTRZWSPÓLNOTOWYCH"},
        {"attachment", "Załącznik do zgłoszenia rejestracyjnego VAT-R.",
         "Załącznik do zgłoszenia rejestracyjnego VAT-R"},
        {"basis",
         "Podstawa prawna: Art. 97 ust. 1 i 3 ustawy z dnia 11 marca 2004 r. o podatku od towarów i usług."},
        {"filer",
         "Składający: Podatnik, który zamierza dokonywać transakcji wewnątrzwspólnotowych lub je zakończył."},
        {"place", "Miejsce składania: Urząd skarbowy, do którego adresowane jest zgłoszenie VAT-R."},
    }},
    VatTaxpayerNotes);

// The boxes of positions 2, 4, 6 and 8; the attachment is filed with VAT-R of edition 7.
inline constexpr BoxRecords VatRUEBoxes[] = {{2, 9}, {4, 11}, {6, 15}, {8, 19}};
// Main can be a constant pointer because VatR_7Sheet is a namespace-scope object with static
// storage, and inline gives it one address in all translation units. The pointer names edition 7
// outright, so an added edition of VAT-R is not picked up here by itself.
inline constexpr VatNoticeSheet VatRUE_1Sheet{
    .Form = {VatRUEWsp, VatRUECaptions, VatRUEScreenCaptions, VatRUEHeadings, VatRUETexts},
    .Boxes = VatRUEBoxes,
    .Version = "1",
    .Main = &VatR_7Sheet};

#pragma once

// The captions of the VAT-7 form alike on every edition: positions 1 to 19 (the header, the
// office and the purpose, the kind of taxpayer, the name and the address), the rows of parts
// D and E, and the closing.

#include "sheets/SheetCaptions.h"
#include "sheets/vat/VatCaptions.h"

#include <cstddef>

// The texts both editions print beside their positions: the symbol and the title, the legal
// basis, the heads of the amount columns of parts C and D, the statement, the instruction
// beside the footer and the mark the screen puts before it, and the footnotes.
inline constexpr auto Vat7CommonTexts = JoinedTexts(
    TTextTable<10>{{
        {"symbol", "VAT-7"},
        {"title", "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"},
        {"basis",
         "Podstawa prawna: Art. 99 ust. 1 ustawy z dnia 11 marca 2004 r. o podatku od towarów i usług "
         "(Dz. U. Nr 54, poz. 535, z późn. zm.)."},
        {"C.base", "Podstawa opodatkowania w zł"},
        {"C.tax", "Podatek należny w zł"},
        {"D.1.tax", "Podatek do odliczenia w zł"},
        {"D.2.net", "Wartość netto w zł"},
        {"D.2.tax", "Podatek naliczony w zł"},
        {"instruction",
         "Pouczenie\nW przypadku niewpłacenia w obowiązującym terminie kwoty podatku podlegającej wpłacie do "
         "urzędu skarbowego lub wpłacenia jej w niepełnej wysokości niniejsza deklaracja stanowi podstawę do "
         "wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o "
         "postępowaniu egzekucyjnym w administracji."},
        {"instruction.mark", "", "***) "},
    }},
    VatStatementText, VatTaxpayerNotes);

inline constexpr auto Vat7HeadCaptions = JoinedCaptions(TCaptionTable<13>{{
                                                            {1, 0, common::NipPodatnika},
                                                            {2, 0, common::NrDokumentu},
                                                            {3, 0, common::Status},
                                                            {4, 0, common::Miesiac},
                                                            {5, 0, common::Rok},
                                                            {6, 0, common::Urzad},
                                                            {7, 0, "Cel złożenia formularza:"},
                                                            {7, 1, vatcaption::Zlozenie},
                                                            {7, 2, vatcaption::Korekta},
                                                            {8, 0, "Rodzaj podatnika:"},
                                                            {8, 1, common::NieOsobaFizyczna},
                                                            {8, 2, common::OsobaFizyczna},
                                                            {9, 0, common::Nazwa},
                                                        }},
                                                        AddressCaptions(10));

// Parts D and E from the carried surplus (position 0 here) to the amount to refund: the
// carried surplus and the inventory, the purchases with their net value and input tax (the
// tax boxes numbered only), the corrections and the total, the deductions, the amount to
// pay and the surplus (see ShiftedCaptions).
inline constexpr TCaptionTable<15> Vat7InputTax = {{
    {0, 0, "Kwota nadwyżki z poprzedniej deklaracji"},
    {1, 0, "Kwota podatku naliczonego od towarów i usług objętych spisem z natury"},
    {2, 0, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych"},
    {3, 0, ""},
    {4, 0, "Nabycie towarów i usług pozostałych"},
    {5, 0, ""},
    {6, 0, "Korekta podatku naliczonego od nabycia środków trwałych"},
    {7, 0, "Korekta podatku naliczonego od pozostałych nabyć"},
    {8, 0, "Razem kwota podatku naliczonego do odliczenia"},
    {9, 0, "Kwota wydana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym"},
    {10, 0, "Kwota podatku objęta zaniechaniem poboru"},
    {11, 0, "Kwota podatku podlegająca wpłacie do urzędu skarbowego"},
    {12, 0,
     "Kwota wydana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie rozliczeniowym"},
    {13, 0, "Nadwyżka podatku naliczonego nad należnym"},
    {14, 0, "Kwota do zwrotu na rachunek bankowy"},
}};
inline constexpr const char* Vat7DoPrzeniesienia = "Kwota do przeniesienia na następny okres rozliczeniowy";

// The closing of every edition from the request for a refund (position 0 here): the two
// requests with their yes and no, the names, signature and telephone of who signs, the date,
// and the office's frames (see ShiftedCaptions).
inline constexpr auto Vat7Closing = JoinedCaptions(TCaptionTable<11>{{
                                                       {0, 0, vatcaption::WniosekZwrot},
                                                       {0, 1, common::Tak1},
                                                       {0, 2, common::Nie2},
                                                       {1, 0, vatcaption::WniosekPrzyspieszenie},
                                                       {1, 1, common::Tak1},
                                                       {1, 2, common::Nie2},
                                                       {2, 0, common::Imie},
                                                       {3, 0, common::Nazwisko},
                                                       {4, 0, vatcaption::Podpis},
                                                       {5, 0, vatcaption::Telefon},
                                                       {6, 0, "Data wypełnienia (dzień-miesiąc-rok)"},
                                                   }},
                                                   OfficeCaptions(7));

// Positions the form numbers without words: the tax box of a row, a square that is a
// position of its own.
template <std::size_t N> constexpr TCaptionTable<N> NumberedOnly(const int (&poles)[N]) {
    TCaptionTable<N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = {static_cast<std::int16_t>(poles[i]), 0, ""};
    return table;
}

// The words both editions' screens give otherwise than the form: the boxes' positions without
// the colon, the date without the order of its digits.
inline constexpr TSheetCaption Vat7ScreenWords[] = {
    {7, 0, "Cel złożenia formularza"},
    {8, 0, "Rodzaj podatnika"},
};
inline constexpr const char* Vat7ScreenDate = "Data wypełnienia";

// The headings of the parts as both editions print them (part C broken where the form breaks
// it), with edition 9's screen words where they differ.
inline constexpr THeadingTable<14> Vat7_9Headings = {{
    {"A.", "MIEJSCE I CEL SKŁADANIA DEKLARACJI"},
    {"B.", "DANE PODATNIKA"},
    {"B.1.", "DANE IDENTYFIKACYJNE"},
    {"B.2.", "ADRES SIEDZIBY* / ADRES ZAMIESZKANIA**", vatcaption::AdresSiedziby},
    {"C.", "ROZLICZENIE TRANSAKCJI PODLEGAJĄCYCH OPODATKOWANIU ORAZ PODATKU\nNALEŻNEGO, A TAKŻE TRANSAKCJI "
           "WYKONYWANYCH POZA TERYTORIUM KRAJU"},
    {"D.", "ROZLICZENIE PODATKU NALICZONEGO"},
    {"D.1.", "PRZENIESIENIA"},
    {"D.2.", "NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z UWZGLĘDNIENIEM KOREKT"},
    {"D.3.", "PODATEK NALICZONY – DO ODLICZENIA (w zł)", "PODATEK NALICZONY - DO ODLICZENIA (zł)"},
    {"E.", "OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU (w zł)"},
    {"F.", "INFORMACJE DODATKOWE"},
    {"G.", "INFORMACJA O ZAŁĄCZNIKACH"},
    {"H.", vatcaption::OswiadczeniePodatnika},
    {"I.", vatcaption::Adnotacje},
}};

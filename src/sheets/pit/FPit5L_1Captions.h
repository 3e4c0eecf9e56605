#pragma once

// The captions of the PIT-5L form, edition 1: its pages are edition 2's, worded alike. Its
// screen names the NIP and REGON in short and words several rows of the tax in its own way.

#include "FPit5LWsp.h"
#include "FPit5L_2Captions.h"

inline constexpr TCaptionTable<Pit5L_2Captions.size()> Pit5L_1Captions = Pit5L_2Captions;

inline constexpr TCaptionTable<Pit5L_1Captions.size()> Pit5L_1ScreenCaptions = RewordedCaptions(
    Pit5L_1Captions, {
                         {1, 0, "NIP"},
                         {8, 0, "Data urodzenia"},
                         {24, 0, "Składki na ubezpieczenia społeczne odliczone od dochodu"},
                         {25, 0, "Dochód po odliczeniu strat i składek"},
                         {26, 0,
                          "Kwoty zwiększające podstawę obliczenia podatku lub "
                          "zmniejszające stratę"},
                         {28, 0, "Podatek od podstawy z poz.27 według stawki"},
                         {29, 0, "Składka na ubezpieczenie zdrowotne odliczona od początku roku"},
                         {42, 0,
                          "Odsetki od wydatków na nabycie składników majątku, według "
                          "ustawy"},
                         // clang-format off
                         {43, 0, "NIP"}, {44, 0, "REGON"}, {52, 0, "NIP"}, {53, 0, "REGON"}, {61, 0, "NIP"},
                         {62, 0, "REGON"}, {70, 0, "NIP"}, {71, 0, "REGON"},
                         // clang-format on
                     });

// The screen words the headings of its parts in small letters.
inline constexpr auto Pit5L_1ScreenHeadings =
    ScreenWorded(ScreenWorded(Pit5L_3Headings, pitcaption::TaxpayerInSmall),
                 {{"D.", "Odliczenie strat i składek na ubezpieczenie społeczne"},
                  {"E.", "Dochód po odliczeniach"},
                  {"F.", "Ustalenie podstawy obliczenia podatku"},
                  {"G.", "Obliczenie należnego podatku"},
                  {"G.4.", "Ograniczenie poboru zaliczek"},
                  {"G.5.", "Obliczenie zobowiązania przypadającego do zapłaty"},
                  {"H.", "Pozarolnicza działalność gospodarcza"},
                  {"I.", "Informacja o załącznikach"}});

// The screen heads the sources' column in the plural, names the health insurance in full and
// marks part H going on its second page in short; it names two of its tabs.
inline constexpr auto Pit5L_1Texts = JoinedTexts(
    RewordedTexts(Pit5L_2Texts, {{"C.sources", "Źródło przychodów", "Źródła przychodów"},
                                 {"health", pitcaption::SkladkaPowszechna}}),
    TTextTable<3>{
        {{"continued", " cd."}, {"tab.taxpayer", "Dane podatnika"}, {"tab.attachments", "Załączniki"}}});

// Every amount with its grosze.
inline constexpr TAmountFormats Pit5L_1Formats{};

// Its pages' footers stand lower than those of the later editions.
inline constexpr Pit5LSheet Pit5L_1Sheet{
    {Pit5LWsp, Pit5L_1Captions, Pit5L_1ScreenCaptions, Pit5L_1ScreenHeadings, Pit5L_1Texts},
    Pit5L_1Formats,
    nullptr,
    "1",
    {278.1, 278.1, 278.1}};

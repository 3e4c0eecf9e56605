#pragma once

// The captions of the PIT-4 form, edition 16: its pages print edition 15's words, and so does
// its screen where it does not word a position in its own way.

#include "FPit4_15Captions.h"
#include "sheets/pit/FPit4_16Wsp.h"

inline constexpr TCaptionTable<Pit4_15Captions.size()> Pit4_16Captions = Pit4_15Captions;

inline constexpr TCaptionTable<Pit4_16Captions.size()> Pit4_16ScreenCaptions =
    RewordedCaptions(Pit4_16Captions, Pit4OnScreen);

inline constexpr TAmountFormats Pit4_16Formats = Pit4_15Formats;

// Edition 16's pages explain the form under part F, and instruct on the amount to pay; its
// screen shows two of the explanations, in its own order.
inline constexpr auto Pit4_16Texts = JoinedTexts(
    Pit4Texts,
    TTextTable<4>{{
        {"notes.head", "Objaśnienia:"},
        {"notes",
         "1) Deklarację składa płatnik podatku dochodowego od osób fizycznych, który pobrał zaliczki na "
         "podatek w "
         "danym miesiącu.\n"
         "2) W kolumnie \"Suma wypłat\" nie wykazuje się przychodów zwolnionych na podstawie art. 21, 52, "
         "52a i 52c "
         "ustawy.\n"
         "3) Kwoty wykazuje się w złotych i groszach.",
         "1) Kwoty wykazuje się w złotych i groszach.\n"
         "2) W kolumnie \"Suma wypłat\" nie wykazuje się przychodów zwolnionych na podstawie art. 21, 52, "
         "52a i 52c "
         "ustawy."},
        {"instruction.head", "*) Pouczenie"},
        {"instruction",
         "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 53 lub wpłacenia jej w niepełnej "
         "wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z "
         "przepisami ustawy o postępowaniu egzekucyjnym w administracji."},
    }});

// Edition 16's sheet: its pages label the period and explain the form under part F.
inline constexpr Pit4Sheet Pit4_16Sheet{
    .Form = {Pit4_16Wsp, Pit4_16Captions, Pit4_16ScreenCaptions, Pit4Headings, Pit4_16Texts},
    .Formats = Pit4_16Formats,
    .Overprinted = nullptr,
    .Version = "16",
    .PeriodLabel = true,
    .Notes = true,
    .Footer2Top = 270.9,
    .NameLines = true};

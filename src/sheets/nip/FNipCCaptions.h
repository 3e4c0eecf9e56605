#pragma once

// The captions of the NIP-C form, edition 3: the filer's part A, the reason and the address
// of each of the eight places of business, and the closing.

#include "sheets/nip/FNipCWsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipSheet.h"

inline constexpr auto NipCCaptions =
    JoinedCaptions(nip3edcaptions::FilerHead, nipcaption::Repeated<8>(5, 13, &nip3edcaptions::PlaceCaptions),
                   nip3edcaptions::SignOff(109));

// The captions as the entry screen words them where it words the form's otherwise.
inline constexpr auto NipCScreenCaptions =
    RewordedCaptions(RewordedCaptions(NipCCaptions, {{111, 0, "Data wypełnienia informacji"}}),
                     nip3edcaptions::FilerHeadOnScreen);

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto NipCTexts =
    JoinedTexts(nip3edcaptions::Texts, TTextTable<4>{{
                                           {"symbol", "NIP-C"},
                                           {"title", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2\n"
                                                     "MIEJSCA PROWADZENIA DZIAŁALNOŚCI"},
                                           {"basis", nip3edcaptions::AttachmentBasis},
                                           {"reference", "Min.Fin. 2823/IB"},
                                       }});

// The headings of the form's parts.
inline constexpr auto NipCHeadings = std::to_array<TSheetHeading>({
    {"A.", "DANE IDENTYFIKACYJNE PODMIOTU", nip3edcaptions::FilerOnScreen},
    {"B.", "MIEJSCA PROWADZENIA DZIAŁALNOŚCI", "Miejsca prowadzenia działalności cd."},
    {"C.", nip3edcaptions::AttachmentSignOff, nip3edcaptions::DeclarantOnScreen},
    {"D.", nip3edcaptions::OfficeHeading},
});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords NipCBoxes[] = {{2, 112},  {5, 114},  {18, 116}, {31, 118}, {44, 120},
                                           {57, 122}, {70, 124}, {83, 126}, {96, 128}};
inline constexpr NipSheet NipCSheet{
    .Form = {NipCWsp, NipCCaptions, NipCScreenCaptions, NipCHeadings, NipCTexts},
    .Boxes = NipCBoxes,
    .Version = "3"};

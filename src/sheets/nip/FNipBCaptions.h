#pragma once

// The captions of the NIP-B form, edition 3: the filer's part A, the nineteen accounts and
// the closing.

#include "sheets/nip/FNipBWsp.h"
#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipSheet.h"

// The filer's part A, the nineteen accounts (account j's bank at position 4j + 1) and the
// closing.
inline constexpr auto NipBCaptions = JoinedCaptions(
    nip3edcaptions::FilerHead, nipcaption::Repeated<19>(5, 4, &nip3edcaptions::AccountCaptions),
    nip3edcaptions::SignOff(81));

// The captions as the entry screen words them where it words the form's otherwise.
inline constexpr auto NipBScreenCaptions =
    RewordedCaptions(RewordedCaptions(NipBCaptions, {{83, 0, "Data wypełnienia informacji"}}),
                     nip3edcaptions::FilerHeadOnScreen);

// The form's own texts: its symbol, its title (a line a line), its legal basis after the act
// and its reference at the foot of its first page; then the texts every form prints alike.
inline constexpr auto NipBTexts =
    JoinedTexts(nip3edcaptions::Texts, TTextTable<4>{{
                                           {"symbol", "NIP-B"},
                                           {"title", "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-1 / NIP-2\n"
                                                     "WYKAZ RACHUNKÓW BANKOWYCH"},
                                           {"basis", nip3edcaptions::AttachmentBasis},
                                           {"reference", "Min.Fin. 2822/IB"},
                                       }});

// The headings of the form's parts.
inline constexpr auto NipBHeadings = std::to_array<TSheetHeading>({
    {"A.", "DANE IDENTYFIKACYJNE PODMIOTU", nip3edcaptions::FilerOnScreen},
    {"B.", "WYKAZ RACHUNKÓW BANKOWYCH", "Wykaz rachunków bankowych"},
    {"C.", nip3edcaptions::AttachmentSignOff, nip3edcaptions::DeclarantOnScreen},
    {"D.", nip3edcaptions::OfficeHeading},
});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords NipBBoxes[] = {{2, 85}};
inline constexpr NipSheet NipBSheet{
    .Form = {NipBWsp, NipBCaptions, NipBScreenCaptions, NipBHeadings, NipBTexts},
    .Boxes = NipBBoxes,
    .Version = "3"};

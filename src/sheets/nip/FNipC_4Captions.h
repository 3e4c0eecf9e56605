#pragma once

// The captions of the NIP-C form, edition 4, that its entry screen and its report pages
// print alike: the filer's lines and, for each of the eight places, the reason with its
// boxes and the address.

#include "sheets/nip/FNipC_4Wsp.h"
#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"
#include "sheets/nip/NipSheet.h"

namespace nipc_4 {

// The place whose reason is position r, its address from r + 1 and the description of an
// unusual address after it.
constexpr TCaptionTable<14> PlaceCaptions(int r) {
    return JoinedCaptions(
        ShiftedCaptions(nipcaption::AddressReason, r), AddressCaptions(r + 1),
        TCaptionTable<1>{{{static_cast<std::int16_t>(r + 11), 0, "Określenie opisowe nietypowego adresu"}}});
}

} // namespace nipc_4

inline constexpr auto NipC_4Captions =
    JoinedCaptions(nip4::FilerCaptions(), nipcaption::Repeated<8>(4, 12, &nipc_4::PlaceCaptions),
                   nip4::ClosingCaptions(100));

// The captions as the entry screen words them where it words the form's otherwise: the
// closing, and each place's description of an unusual address.
inline constexpr auto NipC_4ScreenCaptions = RewordedInBlocks(
    RewordedCaptions(
        RewordedCaptions(NipC_4Captions, {{1, 0, "Numer Identyfikacji Podatkowej (NIP)"}}),
        nip4::ClosingOnScreen(100, "Podpis i pieczątka składającego / osoby reprezentującej składającego")),
    4, 88, 12, {{11, 0, "Określenie opisowe adresu nietypowego"}});

// The headings of the form's parts.
inline constexpr auto NipC_4Headings =
    JoinedHeadings(nip4::AttachmentHeadings, THeadingTable<1>{{{"B.", "MIEJSCA WYKONYWANIA DZIAŁALNOŚCI"}}});

// The form's own texts: its symbol, the screen's title, the note under part B and the screen's
// note on more places.
inline constexpr auto NipC_4Texts = JoinedTexts(
    nip4::AttachmentTexts,
    TTextTable<4>{{
        {"symbol", "NIP-C"},
        {"title", "INFORMACJA O MIEJSCACH WYKONYWANIA\nDZIAŁALNOŚCI"},
        {"B.note",
         "Należy podać adresy miejsc wykonywania działalności gospodarczej, z wyjątkiem adresu "
         "głównego miejsca wykonywania działalności, oraz adresy zakończenia działalności pod danym "
         "adresem. Nie dotyczy miejsc wykonywania działalności bez stałego adresu."},
        {"B.more",
         "W przypadku większej liczby miejsc wykonywania działalności należy wypełnić kolejny "
         "formularz NIP-C. Określenie opisowe podaje się w przypadku adresu nietypowego, np. budowy, "
         "lasu, targowiska."},
    }});

// Where the table of points holds the boxes of the positions whose boxes stand apart.
inline constexpr BoxRecords NipC_4Boxes[] = {{4, 101},  {16, 103}, {28, 105}, {40, 107},
                                             {52, 109}, {64, 111}, {76, 113}, {88, 115}};
inline constexpr NipSheet NipC_4Sheet{
    .Form = {NipC_4Wsp, NipC_4Captions, NipC_4ScreenCaptions, NipC_4Headings, NipC_4Texts},
    .Boxes = NipC_4Boxes,
    .Version = "4"};

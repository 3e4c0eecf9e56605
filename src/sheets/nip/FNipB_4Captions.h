#pragma once

// The captions of the NIP-B form, edition 4, that its entry screen and its report pages
// print alike: the filer's lines and the five positions of each of the ten accounts.

#include "sheets/nip/FNipB_4Wsp.h"
#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipSheet.h"

namespace nipb_4 {

// The account whose bank's country is position k.
constexpr TCaptionTable<5> AccountCaptions(int k) {
    return RunCaptions(
        k,
        {"Kraj siedziby banku (oddziału) (należy podać gdy rachunek jest prowadzony za granicą "
         "Rzeczpospolitej Polskiej)",
         nip3edcaptions::Bank, nip3edcaptions::Holder, nip3edcaptions::AccountNumber, "Likwidacja rachunku"});
}

} // namespace nipb_4

inline constexpr auto NipB_4Captions =
    JoinedCaptions(nip4::FilerCaptions(), nipcaption::Repeated<10>(4, 5, &nipb_4::AccountCaptions),
                   nip4::ClosingCaptions(54));

// The captions as the entry screen words them where it words the form's otherwise.
inline constexpr auto NipB_4ScreenCaptions = RewordedCaptions(
    RewordedCaptions(NipB_4Captions, {{1, 0, "Numer Identyfikacji Podatkowej (NIP)"}}),
    nip4::ClosingOnScreen(54, "Podpis i pieczątka składającego / osoby reprezentującej składającego"));

// The headings of the form's parts.
inline constexpr auto NipB_4Headings =
    JoinedHeadings(nip4::AttachmentHeadings, THeadingTable<1>{{{"B.", "WYKAZ RACHUNKÓW BANKOWYCH"}}});

// The form's own texts: its symbol, the screen's title, the note under part B and the screen's
// note on more accounts.
inline constexpr auto NipB_4Texts = JoinedTexts(
    nip4::AttachmentTexts,
    TTextTable<4>{{
        {"symbol", "NIP-B"},
        {"title", "INFORMACJA O RACHUNKACH BANKOWYCH"},
        {"B.note", "Należy podać rachunki związane z prowadzoną działalnością gospodarczą."},
        {"B.more", "W przypadku większej liczby rachunków należy wypełnić kolejny formularz NIP-B."},
    }});

inline constexpr NipSheet NipB_4Sheet{
    .Form = {NipB_4Wsp, NipB_4Captions, NipB_4ScreenCaptions, NipB_4Headings, NipB_4Texts}, .Version = "4"};

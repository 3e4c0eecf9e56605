#pragma once

// The captions of the NIP-B form, edition 3, that its entry screen and its report pages
// show alike: the kind of the filer and the closing of each account. The accounts' bank,
// number and holder and the signer's names take theirs from the edition-3 family's captions.

#include "sheets/SheetCaptions.h"

inline constexpr TCaptionTable<22> NipBCaptions = {{
    {2, 0, "Rodzaj podmiotu (zaznaczyć właściwy kwadrat):"},
    {2, 1, "1. podmiot niebędący osobą fizyczną"},
    {2, 2, common::OsobaFizyczna},
    {8, 0, "Likwidacja rachunku"},
    {12, 0, "Likwidacja rachunku"},
    {16, 0, "Likwidacja rachunku"},
    {20, 0, "Likwidacja rachunku"},
    {24, 0, "Likwidacja rachunku"},
    {28, 0, "Likwidacja rachunku"},
    {32, 0, "Likwidacja rachunku"},
    {36, 0, "Likwidacja rachunku"},
    {40, 0, "Likwidacja rachunku"},
    {44, 0, "Likwidacja rachunku"},
    {48, 0, "Likwidacja rachunku"},
    {52, 0, "Likwidacja rachunku"},
    {56, 0, "Likwidacja rachunku"},
    {60, 0, "Likwidacja rachunku"},
    {64, 0, "Likwidacja rachunku"},
    {68, 0, "Likwidacja rachunku"},
    {72, 0, "Likwidacja rachunku"},
    {76, 0, "Likwidacja rachunku"},
    {80, 0, "Likwidacja rachunku"},
}};
static_assert(CaptionsOrdered(NipBCaptions));

#pragma once

// The captions of the PIT-5 form, edition 14: edition 15's, the document number and the
// month's advance (rounded to tens of grosze) worded as this edition words them; its screen
// words the rows as edition 15's does, the other deductions from the tax in short; and the
// heading of E.3. in its own words.

#include "FPit5_14Wsp.h"
#include "FPit5_15Captions.h"

inline constexpr TCaptionTable<Pit5_15Captions.size()> Pit5_14Captions =
    RewordedCaptions(Pit5_15Captions, {{2, 0, common::NumerDokumentu}, {53, 0, pitcaption::ZaliczkaGrosze}});
inline constexpr TCaptionTable<Pit5_14Captions.size()> Pit5_14ScreenCaptions = RewordedCaptions(
    RewordedCaptions(RewordedCaptions(Pit5_14Captions, pitcaption::Pit5SourcesOnScreen), Pit5Screen15Words),
    {{50, 0, "Inne odliczenia"}});

inline constexpr auto Pit5_14Headings =
    RewordedHeadings(Pit5_15Headings, {{"E.3.", "INNE ODLICZENIA, NIEWYMIENIONE W CZĘŚCIACH OD E.1 DO E.2"}});

// Its screen gives the legal basis of J.4 as the older act was published.
inline constexpr auto Pit5_14Texts =
    RewordedTexts(Pit5_15Texts, {{"J.4.basis", "ORDYNACJA PODATKOWA (DZ.U. NR 137, POZ.926, Z PÓŹN. ZM.)"}});

// The amounts in whole zloty: the base 44 alone; the advances and the amounts due with their
// grosze, as this edition's form words them. The overprint writes every amount with its
// grosze, the base too.
inline constexpr TPoleRun Pit5_14Zlote[] = {{44, 44}};
inline constexpr TAmountFormats Pit5_14Formats{Pit5_14Zlote};

// The sheet of edition 14, the older form: edition 15's points in its own words and formats.
inline constexpr Pit5Sheet Pit5_14Sheet{
    {Pit5_14Wsp, Pit5_14Captions, Pit5_14ScreenCaptions, Pit5_14Headings, Pit5_14Texts},
    Pit5_14Formats,
    &WithGrosze,
    "14",
    true};

#pragma once

// The PIT forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout). The PIT-5 editions laid out as edition 15 are
// overprinted from their sheets (Pit5Overprint).

#include "core/Kinds.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/Pit5Pages15.h"
#include "overprint/pit/Pit8AOverprint.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "sheets/pit/FPit11Captions.h"
#include "sheets/pit/FPit13Captions.h"
#include "sheets/pit/FPit8ACaptions.h"

// The PIT-5 declaration of edition 13 and the editions before it overprinted onto the four
// pages of its paper form, from the current record CurrentPit5. Its part K has two rows
// where edition 15 has four, so from position 34 on its numbers and places are its own.
// Each page is one print job titled "PIT-5 - Strona <n>", with the margins of "P5" and that
// page; every amount prints in zloty and grosze, only when the record's print check says so.
extern const Printout<TPit5> Pit5Printout;

// The editions of PIT-8A, PIT-11/8B and PIT-13.
inline constexpr const Printout<TPit8A>& Pit8APrintout =
    Pit8AOverprint<TPit8A, CurrentPit8A, ::Kind::Pit8A, Pit8A_11Sheet>;
inline constexpr const Printout<TPit11>& Pit11Printout =
    Pit8AOverprint<TPit11, CurrentPit11, ::Kind::Pit11, Pit11_12Sheet>;
inline constexpr const Printout<TPit13>& Pit13Printout =
    Pit8AOverprint<TPit13, CurrentPit13, ::Kind::Pit13, Pit13_10Sheet>;

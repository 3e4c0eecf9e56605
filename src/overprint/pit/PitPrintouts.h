#pragma once

// The PIT forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout). Every PIT-5 edition is overprinted from its
// sheet (Pit5Overprint).

#include "core/Kinds.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/Pit5Overprint.h"
#include "overprint/pit/Pit8AOverprint.h"
#include "records/CurrentPit.h"
#include "sheets/pit/FPit11Captions.h"
#include "sheets/pit/FPit13Captions.h"
#include "sheets/pit/FPit8ACaptions.h"

// The editions of PIT-8A, PIT-11/8B and PIT-13.
inline constexpr const Printout<TPit8A>& Pit8APrintout =
    Pit8AOverprint<TPit8A, CurrentPit8A, ::Kind::Pit8A, Pit8A_11Sheet>;
inline constexpr const Printout<TPit11>& Pit11Printout =
    Pit8AOverprint<TPit11, CurrentPit11, ::Kind::Pit11, Pit11_12Sheet>;
inline constexpr const Printout<TPit13>& Pit13Printout =
    Pit8AOverprint<TPit13, CurrentPit13, ::Kind::Pit13, Pit13_10Sheet>;

#pragma once

// Captions the PCC forms print in the same words on both forms, under different position
// numbers; each form's caption table names them.

#include "sheets/SheetCaptions.h"

namespace pcccaption {

// A statement's date of filling; the first name and surname of who makes it are the common
// words of SheetCaptions.h.
inline constexpr const char* DataWypelnienia = "Data wypełnienia";

} // namespace pcccaption

#pragma once

// Captions the PCC forms print in the same words on both forms, under different position
// numbers; each form's caption table names them.

#include "sheets/SheetCaptions.h"

namespace pcccaption {

inline constexpr const char* Urzad = "Urząd skarbowy, do którego adresowana jest deklaracja";

// A statement: the first name and surname of who makes it, and the date of filling.
inline constexpr const char* Imie = "Imię";
inline constexpr const char* Nazwisko = "Nazwisko";
inline constexpr const char* DataWypelnienia = "Data wypełnienia";

} // namespace pcccaption

#pragma once

// The identification data of a person filing a NIP form (positions 8 to 17), which NIP-1 and
// NIP-3 of both editions print alike.

#include "sheets/SheetCaptions.h"

namespace nipcaption {

inline constexpr TCaptionTable<11> PersonIdentity = {{
    {8, 0, "Numer ewidencyjny PESEL"},
    {9, 0, common::Nazwisko},
    {10, 0, common::PierwszeImie},
    {11, 0, "Drugie imię"},
    {12, 0, common::ImieOjca},
    {13, 0, common::ImieMatki},
    {15, 0, "Miejsce (miejscowość) urodzenia"},
    {16, 0, "Płeć (zaznaczyć właściwy kwadrat):"},
    {16, 1, "1. kobieta"},
    {16, 2, "2. mężczyzna"},
    {17, 0, "Nazwisko rodowe (według świadectwa urodzenia)"},
}};

} // namespace nipcaption

/*
 * Prints CurrentPit5L through the three pages of items shared by the PIT-5L editions, with
 * Pit5LWsp and Pit5L_1Formats.
 */
#include "Pit5LPrintItems.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5LWsp.h"
#include "sheets/pit/FPit5L_1Captions.h"

namespace {

using Edition = EditionPages<TPit5L, CurrentPit5L, ::Kind::Pit5L, Pit5LWsp,
                             Pit5LPrintItems<TPit5L, Pit5L_1Formats>::Pages>;

} // namespace

const Printout<TPit5L> Pit5LPrintout = Edition::Out;

/*
 * Prints CurrentPit5L_3 from the shared PIT-5L items, so an item edited there changes the other
 * PIT-5L editions as well.
 */
#include "Pit5LPrintItems.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5L_3Captions.h"
#include "sheets/pit/FPit5L_3Wsp.h"

namespace {

using Edition = EditionPages<TPit5L_3, CurrentPit5L_3, ::Kind::Pit5L, Pit5L_3Wsp,
                             Pit5LPrintItems<TPit5L_3, Pit5L_3Formats>::Pages>;

} // namespace

const Printout<TPit5L_3> Pit5L_3Printout = Edition::Out;

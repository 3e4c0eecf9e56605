/*
 * Pairs CurrentPit5L_2 with the shared PIT-5L items; Pit5L_2Formats, not the item list, sets how
 * the amounts up to 42 print.
 */
#include "Pit5LPrintItems.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5L_2Captions.h"
#include "sheets/pit/FPit5L_2Wsp.h"

namespace {

using Edition = EditionPages<TPit5L_2, CurrentPit5L_2, ::Kind::Pit5L, Pit5L_2Wsp,
                             Pit5LPrintItems<TPit5L_2, Pit5L_2Formats>::Pages>;

} // namespace

const Printout<TPit5L_2> Pit5L_2Printout = Edition::Out;

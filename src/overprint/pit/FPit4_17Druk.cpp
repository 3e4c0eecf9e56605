/*
 * Prints CurrentPit4_17 through the shared PIT-4 items, so a position moves in Pit4_17Wsp and
 * changes its rounding in Pit4_17Formats.
 */
#include "Pit4Overprint.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit4_17Wsp.h"

namespace {

using Edition = EditionPages<TPit4_17, CurrentPit4_17, ::Kind::Pit4, Pit4_17Wsp,
                             Pit4Overprint<TPit4_17, Pit4_17Formats>::Pages>;

} // namespace

const Printout<TPit4_17> Pit4_17Printout = Edition::Out;

/*
 * Prints CurrentPit4 with the page items shared by the PIT-4 editions, placed by Pit4Wsp and
 * formatted by Pit4_15Formats.
 */
#include "Pit4Overprint.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4Wsp.h"
#include "sheets/pit/FPit4_15Captions.h"

namespace {

using Edition =
    EditionPages<TPit4, CurrentPit4, ::Kind::Pit4, Pit4Wsp, Pit4Overprint<TPit4, Pit4_15Formats>::Pages>;

} // namespace

const Printout<TPit4> Pit4_15Printout = Edition::Out;

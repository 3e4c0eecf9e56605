/*
 * Joins CurrentPit4_16 to the shared PIT-4 page items; only the record, the points and the amount
 * formats are this edition's own.
 */
#include "Pit4Overprint.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4_16Captions.h"
#include "sheets/pit/FPit4_16Wsp.h"

namespace {

using Edition = EditionPages<TPit4_16, CurrentPit4_16, ::Kind::Pit4, Pit4_16Wsp,
                             Pit4Overprint<TPit4_16, Pit4_16Formats>::Pages>;

} // namespace

const Printout<TPit4_16> Pit4_16Printout = Edition::Out;

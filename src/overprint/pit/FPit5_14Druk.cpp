/*
 * Prints CurrentPit5_14 with the four-page layout it shares with edition 15, taking its own points
 * and amount formats.
 */
#include "Pit5Pages15.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5_14Captions.h"
#include "sheets/pit/FPit5_14Wsp.h"

namespace {

using Edition = EditionPages<TPit5_14, CurrentPit5_14, ::Kind::Pit5, Pit5_14Wsp,
                             Pit5Pages15<TPit5_14, Pit5_14Formats>::Pages>;

} // namespace

const Printout<TPit5_14> Pit5_14Printout = Edition::Out;

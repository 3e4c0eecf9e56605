/*
 * Prints CurrentPit5_15 with the layout edition 14 also uses; record, points and formats must all
 * belong to this edition.
 */
#include "Pit5Pages15.h"
#include "PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5_15Captions.h"
#include "sheets/pit/FPit5_15Wsp.h"

namespace {

using Edition = EditionPages<TPit5_15, CurrentPit5_15, ::Kind::Pit5, Pit5_15Wsp,
                             Pit5Pages15<TPit5_15, Pit5_15Formats>::Pages>;

} // namespace

const Printout<TPit5_15> Pit5_15Printout = Edition::Out;

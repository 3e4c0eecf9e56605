#include "FPit5LDruk.h"

#include "Pit5LPrintItems.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5LWsp.h"
#include "sheets/pit/FPit5L_1Captions.h"

namespace {

using Edition = EditionPages<TPit5L, CurrentPit5L, ::Kind::Pit5L, Pit5LWsp,
                             Pit5LPrintItems<TPit5L, Pit5L_1Formats>::Pages>;

} // namespace

const PagePrint PrintPit5LPage1 = Edition::Print<1>, PrintPit5LPage2 = Edition::Print<2>,
                PrintPit5LPage3 = Edition::Print<3>;
const NumberedItemsOf<TPit5L> Pit5LPageItems = Edition::Page;

#include "FPit5L_2Druk.h"

#include "Pit5LPrintItems.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5L_2Captions.h"
#include "sheets/pit/FPit5L_2Wsp.h"

namespace {

using Edition = EditionPages<TPit5L_2, CurrentPit5L_2, ::Kind::Pit5L, Pit5L_2Wsp,
                             Pit5LPrintItems<TPit5L_2, Pit5L_2Formats>::Pages>;

} // namespace

const PagePrint PrintPit5L_2Page1 = Edition::Print<1>, PrintPit5L_2Page2 = Edition::Print<2>,
                PrintPit5L_2Page3 = Edition::Print<3>;
const NumberedItemsOf<TPit5L_2> Pit5L_2PageItems = Edition::Page;

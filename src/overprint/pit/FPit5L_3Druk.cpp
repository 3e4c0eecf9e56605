#include "FPit5L_3Druk.h"

#include "Pit5LPrintItems.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5L_3Captions.h"
#include "sheets/pit/FPit5L_3Wsp.h"

namespace {

using Edition = EditionPages<TPit5L_3, CurrentPit5L_3, ::Kind::Pit5L, Pit5L_3Wsp,
                             Pit5LPrintItems<TPit5L_3, Pit5L_3Formats>::Pages>;

} // namespace

const PagePrint PrintPit5L_3Page1 = Edition::Print<1>, PrintPit5L_3Page2 = Edition::Print<2>,
                PrintPit5L_3Page3 = Edition::Print<3>;
const NumberedItemsOf<TPit5L_3> Pit5L_3PageItems = Edition::Page;

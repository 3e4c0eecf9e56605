#include "FPit4_15Druk.h"

#include "Pit4Overprint.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4Wsp.h"
#include "sheets/pit/FPit4_15Captions.h"

namespace {

using Edition =
    EditionPages<TPit4, CurrentPit4, ::Kind::Pit4, Pit4Wsp, Pit4Overprint<TPit4, Pit4_15Formats>::Pages>;

} // namespace

const PagePrint PrintPit4_15Page1 = Edition::Print<1>, PrintPit4_15Page2 = Edition::Print<2>;
const NumberedItemsOf<TPit4> Pit4_15PageItems = Edition::Page;

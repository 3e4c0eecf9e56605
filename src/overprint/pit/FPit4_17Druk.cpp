#include "FPit4_17Druk.h"

#include "Pit4Overprint.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit4_17Wsp.h"

namespace {

using Edition = EditionPages<TPit4_17, CurrentPit4_17, ::Kind::Pit4, Pit4_17Wsp,
                             Pit4Overprint<TPit4_17, Pit4_17Formats>::Pages>;

} // namespace

const PagePrint PrintPit4_17Page1 = Edition::Print<1>, PrintPit4_17Page2 = Edition::Print<2>;
const NumberedItemsOf<TPit4_17> Pit4_17PageItems = Edition::Page;

#include "FPit4_16Druk.h"

#include "Pit4Overprint.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4_16Captions.h"
#include "sheets/pit/FPit4_16Wsp.h"

namespace {

using Edition = EditionPages<TPit4_16, CurrentPit4_16, ::Kind::Pit4, Pit4_16Wsp,
                             Pit4Overprint<TPit4_16, Pit4_16Formats>::Pages>;

} // namespace

const PagePrint PrintPit4_16Page1 = Edition::Print<1>, PrintPit4_16Page2 = Edition::Print<2>;
const NumberedItemsOf<TPit4_16> Pit4_16PageItems = Edition::Page;

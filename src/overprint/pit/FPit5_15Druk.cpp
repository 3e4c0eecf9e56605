#include "FPit5_15Druk.h"

#include "Pit5Pages15.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5_15Captions.h"
#include "sheets/pit/FPit5_15Wsp.h"

namespace {

using Edition = EditionPages<TPit5_15, CurrentPit5_15, ::Kind::Pit5, Pit5_15Wsp,
                             Pit5Pages15<TPit5_15, Pit5_15Formats>::Pages>;

} // namespace

const PagePrint PrintPit5_15Page1 = Edition::Print<1>, PrintPit5_15Page2 = Edition::Print<2>,
                PrintPit5_15Page3 = Edition::Print<3>, PrintPit5_15Page4 = Edition::Print<4>;
const NumberedItemsOf<TPit5_15> Pit5_15PageItems = Edition::Page;

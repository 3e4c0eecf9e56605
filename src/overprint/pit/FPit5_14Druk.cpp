#include "FPit5_14Druk.h"

#include "Pit5Pages15.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5_14Captions.h"
#include "sheets/pit/FPit5_14Wsp.h"

namespace {

using Edition = EditionPages<TPit5_14, CurrentPit5_14, ::Kind::Pit5, Pit5_14Wsp,
                             Pit5Pages15<TPit5_14, Pit5_14Formats>::Pages>;

} // namespace

const PagePrint PrintPit5_14Page1 = Edition::Print<1>, PrintPit5_14Page2 = Edition::Print<2>,
                PrintPit5_14Page3 = Edition::Print<3>, PrintPit5_14Page4 = Edition::Print<4>;
const NumberedItemsOf<TPit5_14> Pit5_14PageItems = Edition::Page;

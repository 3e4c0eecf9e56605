#include "FPit4_15Druk.h"

#include "Pit4Overprint.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4Wsp.h"

std::span<const PrintItem<TPit4>> Pit4_15PageItems(int page) {
    return Pit4Overprint<TPit4, FormatAmount, FormatAmount>::Page(page);
}

void PrintPit4_15Page1() {
    PrintPage<TPit4>(*CurrentPit4, {::Kind::Pit4, 1}, Pit4Wsp, Pit4_15PageItems(1));
}

void PrintPit4_15Page2() {
    PrintPage<TPit4>(*CurrentPit4, {::Kind::Pit4, 2}, Pit4Wsp, Pit4_15PageItems(2));
}

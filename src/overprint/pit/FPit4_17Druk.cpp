#include "FPit4_17Druk.h"

#include "Pit4Overprint.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4_17Wsp.h"

std::span<const PrintItem<TPit4_17>> Pit4_17PageItems(int page) {
    return Pit4Overprint<TPit4_17, FormatWholeAmount, FormatWholeAmount>::Page(page);
}

void PrintPit4_17Page1() {
    PrintPage<TPit4_17>(*CurrentPit4_17, {::Kind::Pit4, 1}, Pit4_17Wsp, Pit4_17PageItems(1));
}

void PrintPit4_17Page2() {
    PrintPage<TPit4_17>(*CurrentPit4_17, {::Kind::Pit4, 2}, Pit4_17Wsp, Pit4_17PageItems(2));
}

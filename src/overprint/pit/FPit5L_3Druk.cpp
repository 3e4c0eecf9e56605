#include "FPit5L_3Druk.h"

#include "Pit5LPrintItems.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5L_3Wsp.h"

std::span<const PrintItem<TPit5L_3>> Pit5L_3PageItems(int page) {
    return Pit5LPrintItems<TPit5L_3, FormatWholeAmount, FormatWholeAmount>::Page(page);
}

void PrintPit5L_3Page1() {
    PrintPage<TPit5L_3>(*CurrentPit5L_3, {::Kind::Pit5L, 1}, Pit5L_3Wsp, Pit5L_3PageItems(1));
}

void PrintPit5L_3Page2() {
    PrintPage<TPit5L_3>(*CurrentPit5L_3, {::Kind::Pit5L, 2}, Pit5L_3Wsp, Pit5L_3PageItems(2));
}

void PrintPit5L_3Page3() {
    PrintPage<TPit5L_3>(*CurrentPit5L_3, {::Kind::Pit5L, 3}, Pit5L_3Wsp, Pit5L_3PageItems(3));
}

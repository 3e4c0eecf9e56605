#include "FPit5L_2Druk.h"

#include "Pit5LPrintItems.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5L_2Wsp.h"

std::span<const PrintItem<TPit5L_2>> Pit5L_2PageItems(int page) {
    return Pit5LPrintItems<TPit5L_2, FormatWholeAmount, FormatAmount>::Page(page);
}

void PrintPit5L_2Page1() {
    PrintPage<TPit5L_2>(*CurrentPit5L_2, {::Kind::Pit5L, 1}, Pit5L_2Wsp, Pit5L_2PageItems(1));
}

void PrintPit5L_2Page2() {
    PrintPage<TPit5L_2>(*CurrentPit5L_2, {::Kind::Pit5L, 2}, Pit5L_2Wsp, Pit5L_2PageItems(2));
}

void PrintPit5L_2Page3() {
    PrintPage<TPit5L_2>(*CurrentPit5L_2, {::Kind::Pit5L, 3}, Pit5L_2Wsp, Pit5L_2PageItems(3));
}

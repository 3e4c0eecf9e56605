#include "FPit5LDruk.h"

#include "Pit5LPrintItems.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5LWsp.h"

std::span<const PrintItem<TPit5L>> Pit5LPageItems(int page) {
    return Pit5LPrintItems<TPit5L, FormatAmount, FormatAmount>::Page(page);
}

void PrintPit5LPage1() {
    PrintPage<TPit5L>(*CurrentPit5L, {::Kind::Pit5L, 1}, Pit5LWsp, Pit5LPageItems(1));
}

void PrintPit5LPage2() {
    PrintPage<TPit5L>(*CurrentPit5L, {::Kind::Pit5L, 2}, Pit5LWsp, Pit5LPageItems(2));
}

void PrintPit5LPage3() {
    PrintPage<TPit5L>(*CurrentPit5L, {::Kind::Pit5L, 3}, Pit5LWsp, Pit5LPageItems(3));
}

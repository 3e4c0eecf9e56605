#include "FPit5_15Druk.h"

#include "Pit5Pages15.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5_15Wsp.h"

std::span<const PrintItem<TPit5_15>> Pit5_15PageItems(int page) {
    return Pit5Pages15<TPit5_15, FormatWholeAmount>::Page(page);
}

void PrintPit5_15Page1() {
    PrintPage<TPit5_15>(*CurrentPit5_15, {::Kind::Pit5, 1}, Pit5_15Wsp, Pit5_15PageItems(1));
}

void PrintPit5_15Page2() {
    PrintPage<TPit5_15>(*CurrentPit5_15, {::Kind::Pit5, 2}, Pit5_15Wsp, Pit5_15PageItems(2));
}

void PrintPit5_15Page3() {
    PrintPage<TPit5_15>(*CurrentPit5_15, {::Kind::Pit5, 3}, Pit5_15Wsp, Pit5_15PageItems(3));
}

void PrintPit5_15Page4() {
    PrintPage<TPit5_15>(*CurrentPit5_15, {::Kind::Pit5, 4}, Pit5_15Wsp, Pit5_15PageItems(4));
}

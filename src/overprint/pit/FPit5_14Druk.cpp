#include "FPit5_14Druk.h"

#include "Pit5Pages15.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5_14Wsp.h"

std::span<const PrintItem<TPit5_14>> Pit5_14PageItems(int page) {
    return Pit5Pages15<TPit5_14, FormatAmount>::Page(page);
}

void PrintPit5_14Page1() {
    PrintPage<TPit5_14>(*CurrentPit5_14, {::Kind::Pit5, 1}, Pit5_14Wsp, Pit5_14PageItems(1));
}

void PrintPit5_14Page2() {
    PrintPage<TPit5_14>(*CurrentPit5_14, {::Kind::Pit5, 2}, Pit5_14Wsp, Pit5_14PageItems(2));
}

void PrintPit5_14Page3() {
    PrintPage<TPit5_14>(*CurrentPit5_14, {::Kind::Pit5, 3}, Pit5_14Wsp, Pit5_14PageItems(3));
}

void PrintPit5_14Page4() {
    PrintPage<TPit5_14>(*CurrentPit5_14, {::Kind::Pit5, 4}, Pit5_14Wsp, Pit5_14PageItems(4));
}

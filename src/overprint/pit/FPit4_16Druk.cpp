#include "FPit4_16Druk.h"

#include "Pit4Overprint.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit4_16Wsp.h"

std::span<const PrintItem<TPit4_16>> Pit4_16PageItems(int page) {
    return Pit4Overprint<TPit4_16, FormatWholeAmount, FormatAmount>::Page(page);
}

void PrintPit4_16Page1() {
    PrintPage<TPit4_16>(*CurrentPit4_16, {::Kind::Pit4, 1}, Pit4_16Wsp, Pit4_16PageItems(1));
}

void PrintPit4_16Page2() {
    PrintPage<TPit4_16>(*CurrentPit4_16, {::Kind::Pit4, 2}, Pit4_16Wsp, Pit4_16PageItems(2));
}

#include "FVatUEBDruk.h"

#include "records/CurrentRecords.h"
#include "sheets/vat/FVatUEBWsp.h"

void PrintVatUEBPage1() {
    PrintPage<TVatUEA>(*CurrentVatUEB, {::Kind::VatUEB, 1}, VatUEBWsp, VatUEAPage1Items());
}

void PrintVatUEBPage2() {
    PrintPage<TVatUEA>(*CurrentVatUEB, {::Kind::VatUEB, 2}, VatUEBWsp, VatUEAPage2Items());
}

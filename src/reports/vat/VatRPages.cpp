#include "VatRPages.h"

#include "FVatRUE_1_1Prev.h"
#include "FVatR_1_7Prev.h"
#include "FVatR_2_7Prev.h"
#include "FVatZ_4Prev.h"

ReportPages VatRPages() {
    return MakePages<TVatR_1_7Prev, TVatR_2_7Prev>();
}

ReportPages VatRUEPages() {
    return MakePages<TVatRUE_1_1Prev>();
}

ReportPages VatZPages() {
    return MakePages<TVatZ_4Prev>();
}

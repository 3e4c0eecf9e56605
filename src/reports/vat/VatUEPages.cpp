#include "VatUEPages.h"

#include "FVatUEA_1Prev.h"
#include "FVatUEA_2Prev.h"
#include "FVatUEB_1Prev.h"
#include "FVatUEB_2Prev.h"
#include "FVatUE_1Prev.h"
#include "FVatUE_2Prev.h"

ReportPages VatUEPages() {
    return MakePages<TVatUE_1Prev, TVatUE_2Prev>();
}

ReportPages VatUEAPages() {
    return MakePages<TVatUEA_1Prev, TVatUEA_2Prev>();
}

ReportPages VatUEBPages() {
    return MakePages<TVatUEB_1Prev, TVatUEB_2Prev>();
}

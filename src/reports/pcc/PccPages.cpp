#include "PccPages.h"

#include "FPCC1_1_4Prev.h"
#include "FPCC1_2_4Prev.h"
#include "FPCC1_3_4Prev.h"
#include "FPCC1_4_4Prev.h"
#include "FPcc2Prev.h"

ReportPages Pcc1Pages() {
    return MakePages<TPCC1_1_4Prev, TPCC1_2_4Prev, TPCC1_3_4Prev, TPCC1_4_4Prev>();
}

ReportPages Pcc2Pages() {
    return MakePages<TPcc2Prev>();
}

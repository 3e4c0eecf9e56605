#include "Vat7Pages.h"

#include "FVat7_1Prev.h"
#include "FVat7_2Prev.h"
#include "FVat7_9_1Prev.h"
#include "FVat7_9_2Prev.h"

ReportPages Vat7_9Pages() {
    return MakePages<TVat7_9_1Prev, TVat7_9_2Prev>();
}

ReportPages Vat7_8Pages() {
    return MakePages<TVat7_1Prev, TVat7_2Prev>();
}

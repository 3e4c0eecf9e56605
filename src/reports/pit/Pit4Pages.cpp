#include "Pit4Pages.h"

#include "FPit4_16_1Prev.h"
#include "FPit4_16_2Prev.h"
#include "FPit4_17_1Prev.h"
#include "FPit4_17_2Prev.h"
#include "FPit4_1Prev.h"
#include "FPit4_2Prev.h"

ReportPages Pit4_15Pages() {
    return MakePages<TPit4_15_1Prev, TPit4_15_2Prev>();
}

ReportPages Pit4_16Pages() {
    return MakePages<TPit4_16_1Prev, TPit4_16_2Prev>();
}

ReportPages Pit4_17Pages() {
    return MakePages<TPit4_17_1Prev, TPit4_17_2Prev>();
}

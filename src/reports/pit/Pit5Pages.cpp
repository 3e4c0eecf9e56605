#include "Pit5Pages.h"

#include "FPit5_14_1Prev.h"
#include "FPit5_14_2Prev.h"
#include "FPit5_14_3Prev.h"
#include "FPit5_14_4Prev.h"
#include "FPit5_15_1Prev.h"
#include "FPit5_15_2Prev.h"
#include "FPit5_15_3Prev.h"
#include "FPit5_15_4Prev.h"
#include "FPit5_1Prev.h"
#include "FPit5_2Prev.h"
#include "FPit5_3Prev.h"
#include "FPit5_4Prev.h"

ReportPages Pit5_15Pages() {
    return MakePages<TPit5_15_1Prev, TPit5_15_2Prev, TPit5_15_3Prev, TPit5_15_4Prev>();
}

ReportPages Pit5_14Pages() {
    return MakePages<TPit5_14_1Prev, TPit5_14_2Prev, TPit5_14_3Prev, TPit5_14_4Prev>();
}

ReportPages Pit5_13Pages() {
    return MakePages<TPit5_1Prev, TPit5_2Prev, TPit5_3Prev, TPit5_4Prev>();
}

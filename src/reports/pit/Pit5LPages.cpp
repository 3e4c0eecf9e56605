#include "Pit5LPages.h"

#include "FPit5L_1Prev.h"
#include "FPit5L_2Prev.h"
#include "FPit5L_2_1Prev.h"
#include "FPit5L_2_2Prev.h"
#include "FPit5L_2_3Prev.h"
#include "FPit5L_3Prev.h"
#include "FPit5L_3_1Prev.h"
#include "FPit5L_3_2Prev.h"
#include "FPit5L_3_3Prev.h"

ReportPages Pit5L_3Pages() {
    return MakePages<TPit5L_3_1Prev, TPit5L_3_2Prev, TPit5L_3_3Prev>();
}

ReportPages Pit5L_2Pages() {
    return MakePages<TPit5L_2_1Prev, TPit5L_2_2Prev, TPit5L_2_3Prev>();
}

// Edition 1's pages carry the page number alone: TPit5L_2Prev is its page 2.
ReportPages Pit5L_1Pages() {
    return MakePages<TPit5L_1Prev, TPit5L_2Prev, TPit5L_3Prev>();
}

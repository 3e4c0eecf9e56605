#include "NipEdition3Pages.h"

#include "FNip1A_3_1Prev.h"
#include "FNip1A_3_2Prev.h"
#include "FNip1_3_1Prev.h"
#include "FNip1_3_2Prev.h"
#include "FNip1_3_3Prev.h"
#include "FNip1_3_4Prev.h"
#include "FNip2A_3_1Prev.h"
#include "FNip2A_3_2Prev.h"
#include "FNip2_3_1Prev.h"
#include "FNip2_3_2Prev.h"
#include "FNip2_3_3Prev.h"
#include "FNip2_3_4Prev.h"
#include "FNip3_3_1Prev.h"
#include "FNip3_3_2Prev.h"
#include "FNipB_3_1Prev.h"
#include "FNipB_3_2Prev.h"
#include "FNipC_3_1Prev.h"
#include "FNipC_3_2Prev.h"
#include "FNipD_3_1Prev.h"
#include "FNipD_3_2Prev.h"

ReportPages Nip1Pages() {
    return MakePages<TNip1_3_1Prev, TNip1_3_2Prev, TNip1_3_3Prev, TNip1_3_4Prev>();
}

ReportPages Nip2Pages() {
    return MakePages<TNip2_3_1Prev, TNip2_3_2Prev, TNip2_3_3Prev, TNip2_3_4Prev>();
}

ReportPages Nip3Pages() {
    return MakePages<TNip3_3_1Prev, TNip3_3_2Prev>();
}

ReportPages Nip1APages() {
    return MakePages<TNip1A_3_1Prev, TNip1A_3_2Prev>();
}

ReportPages Nip2APages() {
    return MakePages<TNip2A_3_1Prev, TNip2A_3_2Prev>();
}

ReportPages NipBPages() {
    return MakePages<TNipB_3_1Prev, TNipB_3_2Prev>();
}

ReportPages NipCPages() {
    return MakePages<TNipC_3_1Prev, TNipC_3_2Prev>();
}

ReportPages NipDPages() {
    return MakePages<TNipD_3_1Prev, TNipD_3_2Prev>();
}

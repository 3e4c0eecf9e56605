#include "NipEdition4Pages.h"

#include "FNip1_4_1Prev.h"
#include "FNip1_4_2Prev.h"
#include "FNip1_4_3Prev.h"
#include "FNip1_4_4Prev.h"
#include "FNip2A_4_1Prev.h"
#include "FNip2A_4_2Prev.h"
#include "FNip2_4_1Prev.h"
#include "FNip2_4_2Prev.h"
#include "FNip2_4_3Prev.h"
#include "FNip2_4_4Prev.h"
#include "FNip3_4_1Prev.h"
#include "FNip3_4_2Prev.h"
#include "FNipB_4_1Prev.h"
#include "FNipB_4_2Prev.h"
#include "FNipC_4_1Prev.h"
#include "FNipC_4_2Prev.h"
#include "FNipD_4_1Prev.h"
#include "FNipD_4_2Prev.h"

ReportPages Nip1_4Pages() {
    return MakePages<TNip1_4_1Prev, TNip1_4_2Prev, TNip1_4_3Prev, TNip1_4_4Prev>();
}

ReportPages Nip2_4Pages() {
    return MakePages<TNip2_4_1Prev, TNip2_4_2Prev, TNip2_4_3Prev, TNip2_4_4Prev>();
}

ReportPages Nip3_4Pages() {
    return MakePages<TNip3_4_1Prev, TNip3_4_2Prev>();
}

ReportPages Nip2A_4Pages() {
    return MakePages<TNip2A_4_1Prev, TNip2A_4_2Prev>();
}

ReportPages NipB_4Pages() {
    return MakePages<TNipB_4_1Prev, TNipB_4_2Prev>();
}

ReportPages NipC_4Pages() {
    return MakePages<TNipC_4_1Prev, TNipC_4_2Prev>();
}

ReportPages NipD_4Pages() {
    return MakePages<TNipD_4_1Prev, TNipD_4_2Prev>();
}

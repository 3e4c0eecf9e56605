#include "Pit8APages.h"

#include "FPit11_1_12Prev.h"
#include "FPit11_2_12Prev.h"
#include "FPit13_1_10Prev.h"
#include "FPit13_2_10Prev.h"
#include "FPit8A_1_11Prev.h"
#include "FPit8A_2_11Prev.h"

ReportPages Pit8APages() {
    return MakePages<TPit8A_1_11Prev, TPit8A_2_11Prev>();
}

ReportPages Pit11Pages() {
    return MakePages<TPit11_1_12Prev, TPit11_2_12Prev>();
}

ReportPages Pit13Pages() {
    return MakePages<TPit13_1_10Prev, TPit13_2_10Prev>();
}

#include "Ift1Pages.h"

#include "FIft1_1Prev.h"
#include "FIft1_2Prev.h"

ReportPages Ift1Pages() {
    return MakePages<TIft1_1Prev, TIft1_2Prev>();
}

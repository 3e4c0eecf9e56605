#include "Cit2Pages.h"

#include "FCit2_16_1Prev.h"
#include "FCit2_16_2Prev.h"

ReportPages Cit2_16Pages() {
    return MakePages<TCit2_16_1Prev, TCit2_16_2Prev>();
}

/*
 * Picks each edition's report pages from one shared table by its current record.
 */
#include "Pit4Pages.h"

ReportPages Pit4_15Pages() {
    return Pit4PageTable::Pages<&CurrentPit4>();
}

ReportPages Pit4_16Pages() {
    return Pit4PageTable::Pages<&CurrentPit4_16>();
}

ReportPages Pit4_17Pages() {
    return Pit4PageTable::Pages<&CurrentPit4_17>();
}

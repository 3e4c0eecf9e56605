/*
 * Supplies the CIT-2 report pages, filled from the current record CurrentCit2.
 */
#include "Cit2Pages.h"

ReportPages Cit2_16Pages() {
    return Cit2PageTable::Pages<&CurrentCit2>();
}

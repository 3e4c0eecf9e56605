/*
 * Each function instantiates the same page table with its own form's current record.
 */
#include "Pit8APages.h"

ReportPages Pit8APages() {
    return Pit8APageTable::Pages<&CurrentPit8A>();
}

ReportPages Pit11Pages() {
    return Pit8APageTable::Pages<&CurrentPit11>();
}

ReportPages Pit13Pages() {
    return Pit8APageTable::Pages<&CurrentPit13>();
}

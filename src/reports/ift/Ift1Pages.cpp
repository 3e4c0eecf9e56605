/*
 * Supplies the IFT-1/IFT-1R report pages, filled from the current record CurrentIft1.
 */
#include "Ift1Pages.h"

ReportPages Ift1Pages() {
    return Ift1PageTable::Pages<&CurrentIft1>();
}

/*
 * Gives each edition's report pages, selected by its current record.
 */
#include "Vat7Pages.h"

ReportPages Vat7_9Pages() {
    return Vat7PageTable::Pages<&CurrentVat7_9>();
}

ReportPages Vat7_8Pages() {
    return Vat7PageTable::Pages<&CurrentVat7>();
}

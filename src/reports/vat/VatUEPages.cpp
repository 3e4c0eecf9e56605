/*
 * Gets each form's preview pages from VatUEPageTable, keyed at compile time by its Current
 * address.
 */
#include "VatUEPages.h"

ReportPages VatUEPages() {
    return VatUEPageTable::Pages<&CurrentVatUE>();
}

ReportPages VatUEAPages() {
    return VatUEPageTable::Pages<&CurrentVatUEA>();
}

ReportPages VatUEBPages() {
    return VatUEPageTable::Pages<&CurrentVatUEB>();
}

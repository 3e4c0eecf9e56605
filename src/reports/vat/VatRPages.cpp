/*
 * Gets each notice's preview pages from VatRPageTable, keyed at compile time by its Current
 * address.
 */
#include "VatRPages.h"

ReportPages VatRPages() {
    return VatRPageTable::Pages<&CurrentVatR>();
}

ReportPages VatRUEPages() {
    return VatRPageTable::Pages<&CurrentVatRUE>();
}

ReportPages VatZPages() {
    return VatRPageTable::Pages<&CurrentVatZ_4>();
}

/*
 * Ties each form's page function to the current record that its pages are drawn from. The record's
 * address is a template argument, so the pairing is fixed at compile time and no state is kept
 * here.
 */
#include "NipEdition3Pages.h"

ReportPages Nip1Pages() {
    return NipEdition3PageTable::Pages<&CurrentNip1>();
}

ReportPages Nip2Pages() {
    return NipEdition3PageTable::Pages<&CurrentNip2>();
}

ReportPages Nip3Pages() {
    return NipEdition3PageTable::Pages<&CurrentNip3>();
}

ReportPages Nip1APages() {
    return NipEdition3PageTable::Pages<&CurrentNip1A>();
}

ReportPages Nip2APages() {
    return NipEdition3PageTable::Pages<&CurrentNip2A>();
}

ReportPages NipBPages() {
    return NipEdition3PageTable::Pages<&CurrentNipB>();
}

ReportPages NipCPages() {
    return NipEdition3PageTable::Pages<&CurrentNipC>();
}

ReportPages NipDPages() {
    return NipEdition3PageTable::Pages<&CurrentNipD>();
}

/*
 * Picks the report pages of seven forms by the address of each form's own _4 current record.
 * Nothing is decided at run time, so every form needs a function of its own.
 */
#include "NipEdition4Pages.h"

ReportPages Nip1_4Pages() {
    return NipEdition4PageTable::Pages<&CurrentNip1_4>();
}

ReportPages Nip2_4Pages() {
    return NipEdition4PageTable::Pages<&CurrentNip2_4>();
}

ReportPages Nip3_4Pages() {
    return NipEdition4PageTable::Pages<&CurrentNip3_4>();
}

ReportPages Nip2A_4Pages() {
    return NipEdition4PageTable::Pages<&CurrentNip2A_4>();
}

ReportPages NipB_4Pages() {
    return NipEdition4PageTable::Pages<&CurrentNipB_4>();
}

ReportPages NipC_4Pages() {
    return NipEdition4PageTable::Pages<&CurrentNipC_4>();
}

ReportPages NipD_4Pages() {
    return NipEdition4PageTable::Pages<&CurrentNipD_4>();
}

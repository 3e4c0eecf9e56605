/*
 * Picks each edition's report pages by its current record, edition 13's being CurrentPit5.
 */
#include "Pit5Pages.h"

ReportPages Pit5_15Pages() {
    return Pit5PageTable::Pages<&CurrentPit5_15>();
}

ReportPages Pit5_14Pages() {
    return Pit5PageTable::Pages<&CurrentPit5_14>();
}

ReportPages Pit5_13Pages() {
    return Pit5PageTable::Pages<&CurrentPit5>();
}

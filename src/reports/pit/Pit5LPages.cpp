#include "Pit5LPages.h"

ReportPages Pit5L_3Pages() {
    return Pit5LPageTable::Pages<&CurrentPit5L_3>();
}

ReportPages Pit5L_2Pages() {
    return Pit5LPageTable::Pages<&CurrentPit5L_2>();
}

// Edition 1's pages carry the page number alone: TPit5L_2Prev is its page 2.
ReportPages Pit5L_1Pages() {
    return Pit5LPageTable::Pages<&CurrentPit5L>();
}

#pragma once

// The page descriptions of PIT-5L: the same three pages for every edition, each drawn on its
// edition's sheet (its points, words, amount formats and footer).

#include "reports/PageDescription.h"
#include "sheets/pit/Pit5LSheet.h"

// Page `page` (1 to 3) of the edition whose sheet is `edition`.
PageDescription Pit5LPageOf(const Pit5LSheet& edition, int page);

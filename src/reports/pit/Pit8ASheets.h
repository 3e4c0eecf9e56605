#pragma once

// The page descriptions of PIT-8A (edition 11), PIT-11/8B (edition 12) and PIT-13 (edition
// 10), two pages each, drawn on the grid of their paper forms.

#include "reports/PageDescription.h"

// The PIT-13 form's places are measured from its reference corner (where the form's frame
// begins), this far right of and below the sheet's corner, in millimetres.
inline constexpr double Pit13CornerX = 11, Pit13CornerY = 13;

const PageDescription& Pit8A_1_11Page();
const PageDescription& Pit8A_2_11Page();
const PageDescription& Pit11_1_12Page();
const PageDescription& Pit11_2_12Page();
const PageDescription& Pit13_1_10Page();
const PageDescription& Pit13_2_10Page();

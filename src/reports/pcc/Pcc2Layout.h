#pragma once

// The page description of PCC-2, edition 1, laid on the rows of its one-page paper form.

#include "reports/PageDescription.h"

const PageDescription& Pcc2Page();

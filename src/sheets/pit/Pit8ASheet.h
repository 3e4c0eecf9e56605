#pragma once

// An edition of PIT-8A, PIT-11/8B or PIT-13, the forms sharing the payer's band, as the table
// of editions takes it: its form sheet.

#include "sheets/FormSheet.h"

struct Pit8ASheet {
    FormSheet Form;
};

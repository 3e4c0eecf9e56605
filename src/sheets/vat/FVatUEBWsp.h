#pragma once

// The places on the VAT-UE/B form: the VAT-UE/A sheet's, record for record.

#include "FVatUEAWsp.h"

inline constexpr TWspTable<222> VatUEBWsp = VatUEAWsp;

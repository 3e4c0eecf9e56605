#pragma once

// The places on the VAT-UE/A form in millimetres from the top-left corner of the sheet.
// Record k is position k: the header 1 to 8 (6 the sheet's number) and the 53
// counterparty rows, row k at 9 + 4k to 12 + 4k (code, VAT number, amount, triangular
// square); 221 and 222 are boxes 1 and 2 of position 7. Positions 2, 3 and 7 print
// nothing at their own records. Page 1 holds rows 1 to 21, page 2 rows 22 to 53.

#include "VatUEWspGrid.h"

inline constexpr TWspTable<222> VatUEAWsp = vat_ue_wsp::Table<222>(
    {
        {1, {22.5f, 13.5f}},
        {4, {87.5f, 39.0f}},
        {5, {105.5f, 39.0f}},
        {6, {171.5f, 39.0f}},
        {8, {20.5f, 74.0f}},
        {221, {60.5f, 66.0f}},
        {222, {148.5f, 66.0f}},
    },
    9,
    {
        // page 1, rows 1 to 21
        {0, 20, {23.5f, 38.5f, 168.5f, 187.5f}, {10500, 10600, 10600, 10700}, 843},
        // page 2, rows 22 to 53
        {21, 52, {22.0f, 37.0f, 168.0f, 186.0f}, {1350, 1450, 1450, 1350}, 843},
    });

#pragma once

// The places on the VAT-UE form in millimetres from the top-left corner of the sheet.
// Record k is position k: the header 1 to 18, the attached sheets 19 and 20, the person
// signing 21 to 24, and the 21 counterparty rows, row k at 25 + 4k to 28 + 4k (code, VAT
// number, amount, triangular square); 109 and 110 are boxes 1 and 2 of position 7.
// Positions 2, 3 and 7 print nothing at their own records. Page 1 holds part C rows 1 to
// 10; page 2 part C rows 11 and 12 and part D rows 1 to 9.

#include "VatUEWspGrid.h"

inline constexpr TWspTable<110> VatUEWsp = vat_ue_wsp::Table<110>(
    {
        {1, {22.5f, 16.5f}},    {4, {75.5f, 42.0f}},    {5, {92.5f, 42.0f}},     {6, {20.5f, 102.0f}},
        {8, {20.5f, 137.0f}},   {9, {20.5f, 161.0f}},   {10, {59.5f, 161.0f}},   {11, {140.5f, 161.0f}},
        {12, {20.5f, 169.5f}},  {13, {68.5f, 169.5f}},  {14, {162.5f, 169.5f}},  {15, {182.5f, 169.5f}},
        {16, {20.5f, 178.0f}},  {17, {99.0f, 178.0f}},  {18, {129.5f, 178.0f}},  {19, {57.0f, 135.0f}},
        {20, {149.0f, 135.0f}}, {21, {18.0f, 153.0f}},  {22, {109.0f, 153.0f}},  {23, {18.0f, 164.0f}},
        {24, {68.0f, 164.0f}},  {109, {60.5f, 128.0f}}, {110, {149.5f, 128.0f}},
    },
    25,
    {
        // page 1, part C rows 1 to 10
        {0, 9, {23.5f, 38.5f, 169.5f, 188.5f}, {20200, 20350, 20350, 20300}, 844},
        // page 2, part C rows 11 and 12
        {10, 11, {21.0f, 36.0f, 169.0f, 186.0f}, {1600, 1700, 1700, 1700}, 844},
        // page 2, part D rows 1 to 9
        {12, 20, {21.0f, 36.0f, 169.0f, 186.0f}, {5000, 5100, 5100, 5050}, 844},
    });

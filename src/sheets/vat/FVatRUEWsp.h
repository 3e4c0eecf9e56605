#pragma once

// The places on the VAT-R/UE form, edition 1, in millimetres from the top-left corner of
// the sheet. Records 1 to 8 are positions 1 to 8; 9 to 20 are the squares of the boxes:
// 9, 10 position 2; 11 to 14 position 4; 15 to 18 position 6; 19, 20 position 8.
// Positions 2, 4, 6 and 8 print nothing at their own records (0/0).

#include "sheets/TWspTable.h"

inline constexpr TWspTable<20> VatRUEWsp = {{
    {1, {17.5f, 16}},      {2, {0, 0}},           {3, {22.5f, 83.5f}},   {4, {0, 0}},
    {5, {134.5f, 134}},    {6, {0, 0}},           {7, {114.5f, 182.5f}}, {8, {0, 0}},
    {9, {60.5f, 76}},      {10, {149.5f, 76}},    {11, {26.5f, 104.5f}}, {12, {26.5f, 109.5f}},
    {13, {26.5f, 115}},    {14, {26.5f, 123}},    {15, {26.5f, 145.5f}}, {16, {26.5f, 151.5f}},
    {17, {26.5f, 157.5f}}, {18, {26.5f, 163.5f}}, {19, {60.5f, 194}},    {20, {111.5f, 194}},
}};

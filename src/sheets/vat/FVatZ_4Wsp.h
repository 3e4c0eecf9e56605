#pragma once

// The places on the VAT-Z form, edition 4, in millimetres from the top-left corner of the
// sheet: records 1 to 26 are positions 1 to 26; 27, 28 the boxes of position 5; 29 to 32
// the boxes of position 21. Positions 2, 3, 5 and 21 print nothing at their own records
// (0/0).

#include "sheets/TWspTable.h"

inline constexpr TWspTable<32> VatZ_4Wsp = {{
    {1, {18.0f, 16.5f}},    {2, {0.0f, 0.0f}},     {3, {0.0f, 0.0f}},      {4, {21.0f, 76.0f}},
    {5, {0.0f, 0.0f}},      {6, {21.0f, 110.0f}},  {7, {21.0f, 126.5f}},   {8, {60.0f, 126.5f}},
    {9, {141.0f, 126.5f}},  {10, {21.0f, 135.0f}}, {11, {69.0f, 135.0f}},  {12, {163.0f, 135.0f}},
    {13, {183.0f, 135.0f}}, {14, {21.0f, 143.5f}}, {15, {99.5f, 143.5f}},  {16, {130.0f, 143.5f}},
    {17, {21.0f, 152.0f}},  {18, {81.0f, 152.0f}}, {19, {143.0f, 152.0f}}, {20, {89.0f, 170.0f}},
    {21, {0.0f, 0.0f}},     {22, {21.0f, 186.0f}}, {23, {95.0f, 194.5f}},  {24, {21.0f, 212.0f}},
    {25, {89.0f, 212.0f}},  {26, {41.0f, 220.5f}}, {27, {47.0f, 102.0f}},  {28, {149.0f, 102.0f}},
    {29, {47.0f, 178.0f}},  {30, {85.0f, 178.0f}}, {31, {123.0f, 178.0f}}, {32, {161.0f, 178.0f}},
}};

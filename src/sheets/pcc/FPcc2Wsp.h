#pragma once

// The places on the PCC-2 form, edition 1, in millimetres from the top-left corner of the
// sheet. Records 1 to 35 are positions 1 to 35, 36 and 37 the squares of position 7.
// Positions 2, 3 and 35 are not printed, position 7 only through its squares; their
// records are 0/0.

#include "sheets/TWspTable.h"

inline constexpr TWspTable<37> Pcc2Wsp = {{
    {1, {6.0f, 3.5f}},      {2, {0.0f, 0.0f}},      {3, {0.0f, 0.0f}},      {4, {39.0f, 20.5f}},
    {5, {101.0f, 20.5f}},   {6, {10.0f, 54.5f}},    {7, {0.0f, 0.0f}},      {8, {71.0f, 80.0f}},
    {9, {10.0f, 88.5f}},    {10, {101.0f, 88.5f}},  {11, {10.0f, 105.5f}},  {12, {101.0f, 105.5f}},
    {13, {10.0f, 114.0f}},  {14, {58.0f, 114.0f}},  {15, {152.0f, 114.0f}}, {16, {172.0f, 114.0f}},
    {17, {10.0f, 122.5f}},  {18, {89.0f, 122.5f}},  {19, {119.0f, 122.5f}}, {20, {10.0f, 139.5f}},
    {21, {101.0f, 139.5f}}, {22, {10.0f, 148.0f}},  {23, {58.0f, 148.0f}},  {24, {152.0f, 148.0f}},
    {25, {172.0f, 148.0f}}, {26, {10.0f, 156.5f}},  {27, {89.0f, 156.5f}},  {28, {119.0f, 156.5f}},
    {29, {188.0f, 172.5f}}, {30, {188.0f, 181.0f}}, {31, {188.0f, 189.5f}}, {32, {10.0f, 207.0f}},
    {33, {81.0f, 207.0f}},  {34, {32.0f, 215.5f}},  {35, {0.0f, 0.0f}},     {36, {13.5f, 81.0f}},
    {37, {38.5f, 81.0f}},
}};

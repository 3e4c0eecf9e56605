#pragma once

// The places on the PCC-1 form, edition 3, in millimetres from the top-left corner of the
// sheet. Records 1 to 107 are positions 1 to 107; 108 to 135 are the squares of the check
// boxes: 108, 109 of position 7, 110 to 113 of 21, 114, 115 of 22, 116 to 118 of 36, 119
// to 121 of 37, 122, 123 of 38, 124, 125 of 39, 126, 127 of 41 and 129 to 135 of 64.
// Positions 3, 4, 88, 92, 96, 100 and 104 are not printed, the boxed positions only through
// their squares; their records, and 128, are 0/0.
//
// The six rows of part F.1 on page 2 lie 8.5 mm apart from 203.0: row r holds its base
// (42 + 3r) ending at X 121.0, its rate ending at 148.0 and its tax ending at 198.0.

#include "sheets/TWspTable.h"

namespace pcc1wsp {

inline constexpr TWspRecord Listed[] = {
    {1, {13.0f, 15.5f}},     {2, {87.0f, 15.5f}},     {5, {60.0f, 41.0f}},     {6, {19.0f, 92.0f}},
    {8, {19.0f, 127.0f}},    {9, {19.0f, 143.0f}},    {10, {111.0f, 143.0f}},  {11, {19.0f, 160.0f}},
    {12, {57.0f, 160.0f}},   {13, {146.0f, 160.0f}},  {14, {19.0f, 168.5f}},   {15, {65.0f, 168.5f}},
    {16, {162.0f, 168.5f}},  {17, {182.0f, 168.5f}},  {18, {19.0f, 177.0f}},   {19, {98.0f, 177.0f}},
    {20, {139.0f, 177.0f}},  {23, {19.0f, 237.0f}},   {24, {19.0f, 254.0f}},   {25, {119.0f, 254.0f}},
    {26, {20.0f, 24.5f}},    {27, {58.0f, 24.5f}},    {28, {150.0f, 24.5f}},   {29, {20.0f, 33.0f}},
    {30, {71.0f, 33.0f}},    {31, {163.0f, 33.0f}},   {32, {183.0f, 33.0f}},   {33, {20.0f, 41.5f}},
    {34, {101.0f, 41.5f}},   {35, {139.0f, 41.5f}},   {40, {20.0f, 104.0f}},   {60, {121.0f, 262.5f}},
    {61, {148.0f, 262.5f}},  {62, {198.0f, 262.5f}},  {63, {198.0f, 271.0f}},  {65, {197.0f, 57.0f}},
    {66, {197.0f, 65.5f}},   {67, {197.0f, 83.0f}},   {68, {197.0f, 91.5f}},   {69, {197.0f, 100.0f}},
    {70, {197.0f, 108.5f}},  {71, {197.0f, 117.0f}},  {72, {197.0f, 134.0f}},  {73, {197.0f, 142.5f}},
    {74, {197.0f, 160.0f}},  {75, {19.0f, 186.5f}},   {76, {110.0f, 186.5f}},  {77, {19.0f, 195.0f}},
    {78, {67.0f, 195.0f}},   {79, {161.0f, 195.0f}},  {80, {181.0f, 195.0f}},  {81, {19.0f, 203.5f}},
    {82, {98.0f, 203.5f}},   {83, {138.0f, 203.5f}},  {84, {104.5f, 220.0f}},  {85, {19.0f, 246.5f}},
    {86, {101.0f, 246.5f}},  {87, {51.0f, 255.0f}},   {89, {19.0f, 24.0f}},    {90, {101.0f, 24.0f}},
    {91, {51.0f, 32.5f}},    {93, {19.0f, 41.0f}},    {94, {101.0f, 41.0f}},   {95, {51.0f, 49.5f}},
    {97, {19.0f, 66.5f}},    {98, {101.0f, 66.5f}},   {99, {51.0f, 75.0f}},    {101, {19.0f, 92.0f}},
    {102, {101.0f, 92.0f}},  {103, {51.0f, 100.5f}},  {105, {19.0f, 110.0f}},  {106, {101.0f, 110.0f}},
    {107, {51.0f, 118.5f}},  {108, {57.5f, 119.5f}},  {109, {147.0f, 119.5f}}, {110, {35.0f, 196.0f}},
    {111, {70.0f, 196.0f}},  {112, {108.0f, 196.0f}}, {113, {147.0f, 196.0f}}, {114, {57.5f, 230.0f}},
    {115, {147.0f, 230.0f}}, {116, {29.0f, 60.0f}},   {117, {72.0f, 60.0f}},   {118, {110.0f, 60.0f}},
    {119, {71.0f, 76.5f}},   {120, {110.0f, 76.5f}},  {121, {158.0f, 76.5f}},  {122, {71.0f, 85.5f}},
    {123, {110.0f, 85.5f}},  {124, {71.0f, 94.5f}},   {125, {110.0f, 94.5f}},  {126, {72.5f, 163.5f}},
    {127, {136.5f, 163.5f}}, {129, {24.0f, 34.5f}},   {130, {83.0f, 34.5f}},   {131, {24.0f, 39.5f}},
    {132, {83.0f, 39.5f}},   {133, {24.0f, 45.0f}},   {134, {135.0f, 45.0f}},  {135, {24.0f, 50.0f}},
};

// The rows of part F.1 printed at 8.5 mm steps: base, rate and tax.
inline constexpr int FirstRow = 42, Rows = 6;
inline constexpr float RowTop = 203.0f, RowStep = 8.5f;
inline constexpr float BaseX = 121.0f, RateX = 148.0f, TaxX = 198.0f;

constexpr TWspTable<135> Build() {
    TWspTable<135> t{};
    for (int k = 1; k <= 135; ++k)
        t[static_cast<std::size_t>(k - 1)].K = static_cast<std::int16_t>(k);
    for (const TWspRecord& r : Listed)
        t[static_cast<std::size_t>(r.K - 1)].Point = r.Point;
    for (int r = 0; r < Rows; ++r) {
        const float y = RowTop + RowStep * static_cast<float>(r);
        const int b = FirstRow + 3 * r;
        t[static_cast<std::size_t>(b - 1)].Point = {BaseX, y};
        t[static_cast<std::size_t>(b)].Point = {RateX, y};
        t[static_cast<std::size_t>(b + 1)].Point = {TaxX, y};
    }
    return t;
}

} // namespace pcc1wsp

inline constexpr TWspTable<135> Pcc1Wsp = pcc1wsp::Build();

#pragma once

// The places of the PIT-4 paper forms of editions 15, 16 and 17, record by record, in
// millimetres from the corner of the sheet, as the forms give them: the header and the
// statement one by one, the amounts by their columns and rows; none for another edition. The
// overprint tests hold the units' tables to them, printing a declaration with every position
// filled.

#include "platform/Currency.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace pit4_places {

struct Point {
    double X, Y;
};

inline std::map<int, Point> FormPlaces(int edition) {
    std::map<int, Point> places;
    if (edition == 15) {
        places = {{1, {12, 15.5}},     {4, {71, 42}},       {5, {98.5, 42}},     {6, {18, 84}},
                  {8, {18, 119}},      {9, {18, 143}},      {10, {57, 143}},     {11, {138, 143}},
                  {12, {18, 151.5}},   {13, {66, 151.5}},   {14, {160, 151.5}},  {15, {180, 151.5}},
                  {16, {18, 160}},     {17, {96.5, 160}},   {18, {127, 160}},    {43, {196, 258.76}},
                  {54, {21.5, 120.5}}, {55, {21.5, 167.5}}, {56, {82.5, 167.5}}, {58, {56, 110}},
                  {59, {145, 110}}};
        for (int r = 1; r <= 8; ++r)
            for (int c = 0; c < 3; ++c)
                places[16 + 3 * r + c] = {std::array{115.0, 155.5, 196.0}[c], 193 + 8.22 * (r - 1)};
        for (int k = 44; k <= 53; ++k)
            places[k] = {199.5, 24.5 + 8.5 * (k - 44)};
        return places;
    }
    if (edition != 16 && edition != 17)
        return places;
    const double line = edition == 16 ? 43 : 42, signer = edition == 16 ? 168 : 170;
    places = {{1, {16, 16.5}},   {4, {75, line}},      {5, {104, line}},     {6, {21, 85}},
              {8, {21, 120}},    {9, {21, 144}},       {10, {60, 144}},      {11, {141, 144}},
              {12, {21, 152.5}}, {13, {69, 152.5}},    {14, {163, 152.5}},   {15, {183, 152.5}},
              {16, {21, 161}},   {17, {99.5, 161}},    {18, {130, 161}},     {43, {199, 259.76}},
              {54, {18.5, 121}}, {55, {18.5, signer}}, {56, {79.5, signer}}, {58, {48, 111}},
              {59, {137, 111}}};
    const double rows[] = {194, 202.22, 210.44, 218.66, 226.88, 235.1, 243.32, 251.54};
    for (int r = 1; r <= 8; ++r)
        for (int c = 0; c < 3; ++c)
            places[16 + 3 * r + c] = {std::array{118.0, 158.5, 199.0}[c], rows[r - 1]};
    for (int k = 44; k <= 53; ++k)
        places[k] = {196.5, 25 + 8.5 * (k - 44)};
    return places;
}

// The records of page 1 (the header, part C and the boxes of position 7) and of page 2.
inline bool OnPageOne(int k) {
    return k <= 43 || k >= 58;
}

// Every member the pages print given a value of one word, every amount its own position
// number in zloty.
template <class R> void FillAll(R& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 7;
    r.Rok = 2006;
    r.P6 = QStringLiteral("Urząd");
    r.P7_1 = r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Żółw")};
    for (QString R::*m : {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17,
                          &R::P18, &R::P55, &R::P56})
        r.*m = QStringLiteral("ąb");
    r.P54 = QStringList{QStringLiteral("wyjaśnienie")};
    for (int k = 19; k <= 53; ++k)
        r.Slot(k) = Currency::FromZloty(k);
}

} // namespace pit4_places

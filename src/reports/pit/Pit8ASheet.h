#pragma once

// What the report pages of PIT-8A, PIT-11/8B and PIT-13 share: the sheet (A4, margins left
// and right 10 mm, top 5 mm), the form's grid read from the places of its positions on the
// paper form, and the address block of ten boxes in three rows.
//
// Every data box stands where the paper form has its position: a value box reaches 3.5 mm
// above the form's line of the value, so that the value written along its bottom edge
// begins on that line; an amount box ends where the form's column ends; a row of cells
// begins 1.5 mm above the line, a check square 1 mm above and left of the form's square.

#include "Pit5Sheet.h"

#include <array>
#include <tuple>

namespace pit8asheet {

using pit5sheet::Field;
using pit5sheet::Member;
using pit5sheet::Numbered;
using pit5sheet::Sheet;
using pit5sheet::Utf8;

constexpr double BandW = 190;
constexpr double Row = 8.5;
constexpr double Comb = 4.5;

// The places of a form on the band: a point of the paper form (mm from the corner the form
// is measured from, which lies dx, dy from the sheet's corner) on a page with margins left
// 10 and top 5.
struct Grid {
    double Dx = 0, Dy = 0;

    double X(double x) const { return x + Dx - 10; }
    double Top(double y) const { return y + Dy - 5 - 3.5; }     // a value box on line y
    double CombTop(double y) const { return y + Dy - 5 - 1.5; } // a row of cells on line y
    double CheckX(double x) const { return X(x) - 1; }          // a check square at x/y
    double CheckTop(double y) const { return y + Dy - 5 - 1; }
    double Right(double x) const { return X(x) + 0.3; } // an amount box ending at x
};

inline PageDescription NewPage(const QString& title, double bottom) {
    PageDescription p;
    p.Title = title;
    p.Margins = {5, bottom, 10, 10};
    p.BandWidth = BandW;
    p.BandHeight = 290;
    return p;
}

// The ten boxes of an address (country to post office) in rows of 3, 4 and 3 on the lines
// ys, each box beginning 4 mm left of where its value begins on the form (the first of a
// row at the band's edge). Named by role (FKraj ... FPoczta) or by position (F23 ...);
// the house and flat numbers centred when asked.
struct AddressPlan {
    int First;                   // the position of the country
    bool ByRole;                 // FKraj ... rather than F<n>
    std::array<double, 3> Ys;    // the lines of the three rows
    std::array<double, 10> Xs;   // where each value begins
    bool CentredNumbers = false; // house and flat numbers centred
};

void Address(Sheet& s, const Grid& g, const AddressPlan& plan);

// A check square of member at the form's square x/y, with its words to the right in the
// given size, wrapped within wordsWidth over as many lines as asked.
void Check(Sheet& s, const Grid& g, const char* member, double x, double y, const char* words,
           double wordsWidth, int size = 8, int lines = 1);

} // namespace pit8asheet

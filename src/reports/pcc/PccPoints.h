#pragma once

// A PCC form's points as its report pages place them: the band lies 10 mm right of and 5 mm
// below the sheet's corner, as the overprint's sheet is measured, so that a value's entry on
// the band is the form's point with no offset of the page's own.

#include "reports/SheetCaptioned.h"
#include "sheets/TWspTable.h"

class PccPoints {
public:
    constexpr explicit PccPoints(WspTable table) : table_(table) {}

    // Record k's point on the form.
    const TWspPoint& operator[](int k) const { return table_[k]; }
    // Where record k's entry begins on the band.
    double X(int k) const { return Form.X(table_[k].X); }
    double Y(int k) const { return Form.Y(table_[k].Y); }
    // The square of record k, its cross on the form's point, its words within textW.
    SheetSquare Square(const char* member, int k, double textW) const { return {member, X(k), Y(k), textW}; }

    // The band on the form: no offset of the page's own.
    static constexpr sheet::Grid Form{};

private:
    WspTable table_;
};

#pragma once

// Print margin corrections for overprinting onto pre-printed forms: per kind symbol and
// page, how many millimetres the page moves right (LEWO) and down (GORA). A missing
// row means no shift. A change is committed by the next open of the margin table.

#include <QString>

void OpenMargin(const QString& symbol);
void SetMargin(const QString& symbol, int page, int left, int top);
int GetMarginLeft(const QString& symbol, int page);
int GetMarginTop(const QString& symbol, int page);
int KindMarginLeft(int kind, int page);
int KindMarginTop(int kind, int page);
// Per-position corrections of the overprint: none is kept, so both answer 0.
int FieldOffsetX(int kind, int position);
int FieldOffsetY(int kind, int position);

#include "Report.h"

void TQuickRep::PrintPage(ReportCanvas& canvas) {
    if (BeforePrint)
        BeforePrint();
    if (!canvas.FinalPass)
        return;
    canvas.Brush = ReportBrush{};
    canvas.FillRect(canvas.XPos(Margins.Left), canvas.YPos(Margins.Top),
                    canvas.XPos(Margins.Left + BandWidth), canvas.YPos(Margins.Top + BandHeight));
    // Every fill before any frame or text: a grey head filled after the box above it would
    // cover that box's bottom line wherever the two meet at the device's resolution.
    for (const auto& c : components_)
        c->PrintFill(canvas, Margins.Left, Margins.Top);
    for (const auto& c : components_)
        c->PrintDrawing(canvas, Margins.Left, Margins.Top);
}

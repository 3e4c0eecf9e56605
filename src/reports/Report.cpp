#include "Report.h"

void TQuickRep::PrintPage(ReportCanvas& canvas) {
    if (BeforePrint)
        BeforePrint();
    if (canvas.FinalPass) {
        canvas.Brush = ReportBrush{};
        canvas.FillRect(canvas.XPos(Margins.Left), canvas.YPos(Margins.Top),
                        canvas.XPos(Margins.Left + BandWidth), canvas.YPos(Margins.Top + BandHeight));
    }
    for (const auto& c : components_)
        c->Print(canvas, Margins.Left, Margins.Top);
}

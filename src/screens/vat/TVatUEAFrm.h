#pragma once

// The one entry screen of both continuation sheets of VAT-UE: ExecuteA opens a VAT-UE/A
// sheet (further supplies), ExecuteB a VAT-UE/B sheet (further acquisitions). The screen
// creates the sheet's record in that call and frees it when its window closes. The
// taxpayer's identification on it is the main VAT-UE's and is saved back into it.

#include "screens/EntryScreen.h"
#include "screens/SheetCells.h"

#ifndef Q_MOC_RUN
#include "records/vat/TVatUEA.h"
#endif

class TVatUEAFrm : public EntryScreen<TVatUEA> {
public:
    explicit TVatUEAFrm(QWidget* parent = nullptr);

    static ScreenDescription<TVatUEA> Description();

    // The sheet pitId (0 for a new one) of the main declaration glPitId, shown modally.
    int ExecuteA(int glPitId, int pitId);
    int ExecuteB(int glPitId, int pitId);
    // The same without the modal display.
    void OpenA(int glPitId, int pitId);
    void OpenB(int glPitId, int pitId);

private:
    // The captions of part B on both tabs and the head of its amounts' column, the sheet's.
    void SetPartCaption(const SheetCells<TVatUEA>& sheet);
};

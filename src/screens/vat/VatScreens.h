#pragma once

// The entry screens of the VAT forms, one for each edition.

#include "screens/EntryScreen.h"
#include "screens/SheetCells.h"

#ifndef Q_MOC_RUN
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "records/vat/TVatZ_4.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "screens/vat/VatNoticeScreens.h"
#include "sheets/vat/FVatRUECaptions.h"
#include "sheets/vat/FVatZ_4Captions.h"
#endif

// VAT-7 of edition 8: a fixed dialog of six tabs with captioned editors.
using TVat7Frm = FormScreen<TVat7>;
template <> ScreenDescription<TVat7> FormScreen<TVat7>::Description();

// VAT-7 of edition 9: three tabs laid out like the two paper pages and the findings.
using TVat7_9Frm = FormScreen<TVat7_9>;
template <> ScreenDescription<TVat7_9> FormScreen<TVat7_9>::Description();

// The notices, one edition each: VAT-R of edition 7, its attachment VAT-R/UE of edition 1 (no
// editor completes from a dictionary) and VAT-Z of edition 4.
using TVatR_7Frm = VatRScreen<TVatR, VatR_7Sheet>;
using TVatRUE_1Frm = VatRUEScreen<TVatRUE, VatRUE_1Sheet>;
using TVatZ_4Frm = VatZScreen<TVatZ_4, VatZ_4Sheet>;

// VAT-UE: a fixed dialog with the taxpayer, part C's 12 rows of supplies, part D's 9 rows of
// acquisitions with the counts of attached sheets, and the person signing.
using TVatUEFrm = FormScreen<TVatUE>;
template <> ScreenDescription<TVatUE> FormScreen<TVatUE>::Description();

// The one screen of both continuation sheets of VAT-UE: ExecuteA opens a VAT-UE/A sheet (further
// supplies), ExecuteB a VAT-UE/B sheet (further acquisitions). The sheet's record is created in
// that call and freed when the window closes. The taxpayer's identification on it is the main
// VAT-UE's and is saved back into it.
template <> ScreenDescription<TVatUEA> FormScreen<TVatUEA>::Description();
class TVatUEAFrm : public FormScreen<TVatUEA> {
public:
    using FormScreen::FormScreen;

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

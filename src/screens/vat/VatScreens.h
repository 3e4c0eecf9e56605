#pragma once

// The entry screens of the VAT forms, named by their editions.

#include "screens/EntryScreen.h"
#include "screens/SheetCells.h"

#include <QGroupBox>
#include <QLabel>

#ifndef Q_MOC_RUN
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "records/vat/TVatZ_4.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "screens/vat/Vat7Screen.h"
#include "screens/vat/VatNoticeScreens.h"
#include "screens/vat/VatUEScreen.h"
#include "sheets/vat/FVatUEBCaptions.h"
#endif

// VAT-7 of edition 8: a fixed dialog of six tabs with captioned editors; of edition 9: three
// tabs laid out like the two paper pages and the findings.
using TVat7Frm = Vat7Screen<TVat7, Vat7_8Sheet>;
using TVat7_9Frm = Vat7Screen<TVat7_9, Vat7_9Sheet>;

// The notices, one edition each: VAT-R of edition 7, its attachment VAT-R/UE of edition 1 (no
// editor completes from a dictionary) and VAT-Z of edition 4.
using TVatR_7Frm = VatRScreen<TVatR, VatR_7Sheet>;
using TVatRUE_1Frm = VatRUEScreen<TVatRUE, VatRUE_1Sheet>;
using TVatZ_4Frm = VatZScreen<TVatZ_4, VatZ_4Sheet>;

// VAT-UE, one edition.
using TVatUEFrm = VatUEScreen<TVatUE, VatUE_1Sheet>;

// The one screen of both continuation sheets of VAT-UE: ExecuteA opens a VAT-UE/A sheet (further
// supplies), ExecuteB a VAT-UE/B sheet (further acquisitions). The sheet's record is created in
// that call and freed when the window closes. The taxpayer's identification on it is the main
// VAT-UE's and is saved back into it.
class TVatUEAFrm : public DescribedScreen<TVatUEA, &VatUESheetScreens<TVatUEA, VatUEA_1Sheet>::Describe> {
public:
    using DescribedScreen::DescribedScreen;

    // The sheet pitId (0 for a new one) of the main declaration glPitId, shown modally.
    int ExecuteA(int glPitId, int pitId) {
        OpenA(glPitId, pitId);
        return exec();
    }
    int ExecuteB(int glPitId, int pitId) {
        OpenB(glPitId, pitId);
        return exec();
    }
    // The same without the modal display.
    void OpenA(int glPitId, int pitId) { OpenSheet<TVatUEA>(VatUEA_1Sheet, glPitId, pitId); }
    void OpenB(int glPitId, int pitId) { OpenSheet<TVatUEB>(VatUEB_1Sheet, glPitId, pitId); }

private:
    // The captions of part B on both tabs and the head of its amounts' column (b7 over rows 1 to
    // 21, b11 after), the sheet's; then the sheet opened as record S.
    template <class S> void OpenSheet(const VatUESheet& d, int glPitId, int pitId) {
        const SheetCells<TVatUEA> sheet{d.Form.OnScreen, d.Form.Headings, d.Form.Texts};
        const QString caption = sheet.Heading("B.");
        findChild<QGroupBox*>(QStringLiteral("BoxInfoA"))->setTitle(caption);
        findChild<QGroupBox*>(QStringLiteral("BoxInfoB"))->setTitle(caption + sheet.Fixed("continued"));
        for (const QString& head : {QStringLiteral("b7"), QStringLiteral("b11")})
            findChild<QLabel*>(head)->setText(sheet.Fixed("amount"));
        OpenAs<S>(glPitId, pitId);
    }
};

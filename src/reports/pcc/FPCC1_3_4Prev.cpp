/*
 * After the base fill, copies the record's print check of position 84 into F84's PrintZero.
 */
#include "FPCC1_3_4Prev.h"

void TPCC1_3_4Prev::Fill() {
    ReportPage::Fill();
    const TPcc1* r = CurrentRecord();
    if (!r)
        return;
    constexpr int Attached = 84;
    if (auto* count = Report.Find<TQRMonth>(QStringLiteral("F84")))
        count->PrintZero = r->PrintCheck(Attached);
}

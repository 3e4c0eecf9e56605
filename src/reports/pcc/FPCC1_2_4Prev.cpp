/*
 * Fills the page, then writes its percent cells again from the current record.
 */
#include "FPCC1_2_4Prev.h"

QString TPCC1_2_4Prev::FormatPercent(Currency value) {
    return value.IsZero() ? QStringLiteral("% ") : FormatWholeAmount(value) + QStringLiteral(" % ");
}

void TPCC1_2_4Prev::Fill() {
    // Must come first, so that the rate texts set below are the last ones written.
    ReportPage::Fill();
    const TPcc1* r = CurrentRecord();
    if (!r)
        return;
    constexpr int OtherRate = 61; // the rate of row 7
    for (const Bound& b : DataComponents()) {
        if (b.Design->From != Source::Percent)
            continue;
        const Currency rate = r->GetValue(static_cast<unsigned>(b.Design->Pole));
        // A zero rate at position 61 empties its cell.
        SetText(b, b.Design->Pole == OtherRate && rate.IsZero() ? QString() : FormatPercent(rate));
    }
}

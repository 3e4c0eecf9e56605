#include "PccPages.h"

QString TPCC1_2_4Prev::FormatPercent(Currency value, bool printed) {
    return ValueWithUnit(value, printed, FormatRate(value), QStringLiteral(" % "));
}

void TPCC1_2_4Prev::Fill() {
    ReportPage::Fill();
    const TPcc1* r = CurrentRecord();
    if (!r)
        return;
    for (const Bound& b : DataComponents()) {
        if (b.Design->From != Source::Percent)
            continue;
        const auto pole = static_cast<unsigned>(b.Design->Pole);
        SetText(b, FormatPercent(r->GetValue(pole), r->PrintCheck(pole)));
    }
}

void TPCC1_3_4Prev::Fill() {
    ReportPage::Fill();
    const TPcc1* r = CurrentRecord();
    if (!r)
        return;
    constexpr int Attached = 84;
    if (auto* count = Report.Find<TQRMonth>(QStringLiteral("F84")))
        count->PrintZero = r->PrintCheck(Attached);
}

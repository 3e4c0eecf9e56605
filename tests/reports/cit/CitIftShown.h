#pragma once

// What a filled data component of a report page shows, blanks of every kind as plain
// blanks; shared by the CIT-2 and IFT-1 page tests.

#include "reports/ReportPage.h"

#include <gtest/gtest.h>

namespace cit_ift {

inline QString Shown(const TReportPage& page, const QString& name) {
    QString text;
    if (const auto* amount = page.Report.Find<TQRCurrBox>(name))
        text = amount->ValueText();
    else if (const auto* whole = page.Report.Find<TQRIntBox>(name))
        text = whole->ValueText();
    else if (const auto* box = page.Report.Find<TQRTextBox>(name))
        text = box->Text;
    else if (const auto* memo = page.Report.Find<TQRMemo>(name))
        text = memo->Lines;
    else if (const auto* label = page.Report.Find<TQRLabel>(name))
        text = label->Caption;
    else if (const auto* nip = page.Report.Find<TQRNIP>(name))
        text = nip->NIP;
    else
        ADD_FAILURE() << "no component " << name.toStdString();
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace cit_ift

#pragma once

// NIP-1 of edition 3, page 3: the report page over the current record CurrentNip1. The
// full name of the accounting office (F84) is written a point smaller at a time while it
// is wider than its box, down to 6 pt; a name that is wider even then is cut at the box on
// its one line.

#include "Nip1_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1.h"
#include "reports/ReportPage.h"

class TNip1_3_3Prev : public ReportPage<TNip1> {
public:
    TNip1_3_3Prev() : ReportPage(Nip1_3Page3(), &CurrentNip1) {
        Report.Find<TQRTextBox>(QStringLiteral("F84"))->OneLine = true;
    }
};

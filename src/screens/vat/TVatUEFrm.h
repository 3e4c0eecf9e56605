#pragma once

// The entry screen of VAT-UE: a fixed dialog of tabs with captioned editors (the taxpayer,
// part C's 12 rows of supplies, part D's 9 rows of acquisitions with the counts of attached
// sheets and the person signing); everything reaches the record before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/vat/TVatUE.h"
#endif

class TVatUEFrm : public EntryScreen<TVatUE> {
public:
    explicit TVatUEFrm(QWidget* parent = nullptr);

    static ScreenDescription<TVatUE> Description();
};

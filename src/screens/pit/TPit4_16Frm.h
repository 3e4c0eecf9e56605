#pragma once

// The entry screen of the PIT-4 declaration of edition 16 (the year 2005): the two
// pages of the form and the findings. Amounts and boxes reach the record when they are
// left or clicked; texts and memos before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit4_16.h"
#endif

class TPit4_16Frm : public EntryScreen<TPit4_16> {
public:
    explicit TPit4_16Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit4_16> Description();
};

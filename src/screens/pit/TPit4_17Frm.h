#pragma once

// The entry screen of the PIT-4 declaration of edition 17 (the years from 2006): the two
// pages of the form and the findings. Amounts and boxes reach the record when they are
// left or clicked; texts and memos before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit4_17.h"
#endif

class TPit4_17Frm : public EntryScreen<TPit4_17> {
public:
    explicit TPit4_17Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit4_17> Description();
};

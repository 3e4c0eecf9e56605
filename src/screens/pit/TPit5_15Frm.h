#pragma once

// The entry screen of the PIT-5 declaration of edition 15 (the years from 2006): four
// pages laid out like the paper form and the findings. Amounts and boxes reach the record
// when they are left or clicked; texts, dates, memos before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit5_15.h"
#endif

class TPit5_15Frm : public EntryScreen<TPit5_15> {
public:
    explicit TPit5_15Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit5_15> Description();
};

#pragma once

// The entry screen of the PIT-5L declaration of edition 3 (the years from 2006): three
// pages laid out like the paper form and the findings. Amounts reach the record when they
// are left; texts, dates and memos before verifying and saving; counts when left.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit5L_3.h"
#endif

class TPit5L_3Frm : public EntryScreen<TPit5L_3> {
public:
    explicit TPit5L_3Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit5L_3> Description();
};

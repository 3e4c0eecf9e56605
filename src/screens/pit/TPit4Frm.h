#pragma once

// The entry screen of the PIT-4 declaration of edition 15 (the years up to 2004): a fixed
// dialog with one tab per group of sections of the form. Amounts and boxes reach the record
// when they are left or clicked; everything, the amounts again, before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit4.h"
#endif

class TPit4Frm : public EntryScreen<TPit4> {
public:
    explicit TPit4Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit4> Description();
};

#pragma once

// The entry screen of the PIT-5 declaration of edition 13 (the years up to 2004): a fixed
// dialog with one tab per group of sections of the form. Amounts and boxes reach the
// record when they are left or clicked; everything, the amounts again, before verifying
// and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit5.h"
#endif

class TPit5Frm : public EntryScreen<TPit5> {
public:
    explicit TPit5Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit5> Description();
};

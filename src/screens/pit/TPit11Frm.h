#pragma once

// The entry screen of the PIT-11/8B information: a fixed dialog with the payer, the
// taxpayer, the income by source in two tabs, and the exempt revenue with the declaration of
// the payer. Amounts and boxes reach the record when they are left or clicked; everything,
// the amounts again, before verifying and saving. Saving leaves the dictionaries open.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit11.h"
#endif

class TPit11Frm : public EntryScreen<TPit11> {
public:
    explicit TPit11Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit11> Description();
};

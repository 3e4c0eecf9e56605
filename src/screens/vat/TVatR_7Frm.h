#pragma once

// The entry screen of the notice VAT-R, edition 7: two pages laid out like the paper form
// and the findings; boxes reach the record when clicked, the four periods when each edit
// is left, everything else by StoreRecord before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/vat/TVatR.h"
#endif

class TVatR_7Frm : public EntryScreen<TVatR> {
public:
    explicit TVatR_7Frm(QWidget* parent = nullptr);

    static ScreenDescription<TVatR> Description();
};

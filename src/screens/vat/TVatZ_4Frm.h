#pragma once

// The entry screen of the notice VAT-Z, edition 4: one page laid out like the paper form
// and the findings; boxes reach the record when clicked, the period when each edit is
// left, everything else by StoreRecord before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/vat/TVatZ_4.h"
#endif

class TVatZ_4Frm : public EntryScreen<TVatZ_4> {
public:
    explicit TVatZ_4Frm(QWidget* parent = nullptr);

    static ScreenDescription<TVatZ_4> Description();
};

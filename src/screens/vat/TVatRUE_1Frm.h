#pragma once

// The entry screen of the attachment VAT-R/UE, edition 1: one page laid out like the paper
// form and the findings; boxes reach the record when clicked, the rest by StoreRecord
// before verifying and saving. No editor completes from a dictionary.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/vat/TVatRUE.h"
#endif

class TVatRUE_1Frm : public EntryScreen<TVatRUE> {
public:
    explicit TVatRUE_1Frm(QWidget* parent = nullptr);

    static ScreenDescription<TVatRUE> Description();
};

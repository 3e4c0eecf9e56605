#pragma once

// The entry screen of PCC-2 edition 1: a fixed dialog of two tabs with captioned editors.
// The two entered amounts and the boxes reach the record at once, texts and dates by
// StoreRecord; the amount to pay is computed.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pcc/TPCC2.h"
#endif

class TPcc2Frm : public EntryScreen<TPCC2> {
public:
    explicit TPcc2Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPCC2> Description();
};

#pragma once

// The entry screen of VAT-7 edition 8: a fixed dialog of six tabs with captioned editors;
// amounts and boxes reach the record at once, texts and the date by StoreRecord.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/vat/Vat7.h"
#endif

class TVat7Frm : public EntryScreen<TVat7> {
public:
    explicit TVat7Frm(QWidget* parent = nullptr);

    static ScreenDescription<TVat7> Description();
};

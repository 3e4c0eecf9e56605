#pragma once

// The entry screen of VAT-7 edition 9: three tabs laid out like the two paper pages and
// the findings; every control reaches the record as soon as it is left.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/vat/Vat7_9.h"
#endif

class TVat7_9Frm : public EntryScreen<TVat7_9> {
public:
    explicit TVat7_9Frm(QWidget* parent = nullptr);

    static ScreenDescription<TVat7_9> Description();
};

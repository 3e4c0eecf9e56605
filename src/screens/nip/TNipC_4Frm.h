#pragma once

// The entry screen of the NIP-C sheet, edition 4: up to eight places where a taxpayer filing
// a NIP-1 or NIP-2 carries on business, on two pages laid out like the paper form, and the
// findings in a grid. Every control reaches the record when it is left; the two reasons of
// a place exclude each other; the parts of an address complete from the dictionaries.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNipC_4.h"
#endif

class TNipC_4Frm : public EntryScreen<TNipC_4> {
public:
    explicit TNipC_4Frm(QWidget* parent = nullptr);

    static ScreenDescription<TNipC_4> Description();
};

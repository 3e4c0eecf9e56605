#pragma once

// The entry screen of the NIP-B sheet, edition 4: the bank accounts of a taxpayer filed with
// a NIP-1 or NIP-2, ten accounts on two pages laid out like the paper form, and the findings
// in a grid. Every control reaches the record when it is left; the NIP and each account
// number go through the record's checks and show their status. No dictionary.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNipB_4.h"
#endif

class TNipB_4Frm : public EntryScreen<TNipB_4> {
public:
    explicit TNipB_4Frm(QWidget* parent = nullptr);

    static ScreenDescription<TNipB_4> Description();
};

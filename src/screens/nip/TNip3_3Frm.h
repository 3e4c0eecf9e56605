#pragma once

// The entry screen of a NIP-3 of edition 3, the registration or update of a person who runs
// no business alone: the two pages of the paper form and the verification text; every
// control reaches the record when it is left or clicked, and the window's placement is
// remembered.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip3.h"
#endif

class TNip3_3Frm : public EntryScreen<TNip3> {
public:
    explicit TNip3_3Frm(QWidget* parent = nullptr);

    // pitId: the declaration; podatId: the taxpayer.
    int Execute(int pitId, int podatId) { return EntryScreen::Execute(pitId, podatId); }

    static ScreenDescription<TNip3> Description();
};

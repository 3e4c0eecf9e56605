#pragma once

// The entry screen of a NIP-1 of edition 3, the registration or update of a person who runs a
// business alone: the four pages of the paper form and the verification text; every
// control reaches the record when it is left or clicked, and the window's placement is
// remembered.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip1.h"
#endif

class TNip1_3Frm : public EntryScreen<TNip1> {
public:
    explicit TNip1_3Frm(QWidget* parent = nullptr);

    // pitId: the declaration; podatId: the taxpayer.
    int Execute(int pitId, int podatId) { return EntryScreen::Execute(pitId, podatId); }

    static ScreenDescription<TNip1> Description();
};

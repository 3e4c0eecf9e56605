#pragma once

// The entry screen of the NIP-B attachment of edition 3: the filer's data of the main
// declaration and nineteen bank accounts; boxes reach the record when clicked, everything
// else just before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNipB.h"
#endif

class TNipBFrm : public EntryScreen<TNipB> {
public:
    explicit TNipBFrm(QWidget* parent = nullptr);

    // glPitId: the main declaration; pitId: the attachment, 0 for a new one.
    int Execute(int glPitId, int pitId) { return EntryScreen::Execute(glPitId, pitId); }

    static ScreenDescription<TNipB> Description();
};

#pragma once

// The entry screen of the NIP-C attachment of edition 3: the filer's data of the main
// declaration and eight places of business; boxes reach the record when clicked, everything
// else just before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNipC.h"
#endif

class TNipCFrm : public EntryScreen<TNipC> {
public:
    explicit TNipCFrm(QWidget* parent = nullptr);

    // glPitId: the main declaration; pitId: the attachment, 0 for a new one.
    int Execute(int glPitId, int pitId) { return EntryScreen::Execute(glPitId, pitId); }

    static ScreenDescription<TNipC> Description();
};

#pragma once

// The entry screen of the NIP-1/A attachment of an edition-3 NIP-1: the person's data of the
// main declaration and up to four registrations in a register, each on a tab of its own;
// boxes reach the record when clicked, everything else just before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip1A.h"
#endif

class TNip1AFrm : public EntryScreen<TNip1A> {
public:
    explicit TNip1AFrm(QWidget* parent = nullptr);

    // glPitId: the main NIP-1; pitId: the attachment, 0 for a new one.
    int Execute(int glPitId, int pitId) { return EntryScreen::Execute(glPitId, pitId); }

    static ScreenDescription<TNip1A> Description();
};

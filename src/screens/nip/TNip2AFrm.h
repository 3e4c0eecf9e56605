#pragma once

// The entry screen of the NIP-2/A attachment of an edition-3 NIP-2: the company's data of the
// main declaration and up to four separate internal units, each on a tab of its own; boxes
// reach the record when clicked, everything else just before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip2A.h"
#endif

class TNip2AFrm : public EntryScreen<TNip2A> {
public:
    explicit TNip2AFrm(QWidget* parent = nullptr);

    // glPitId: the main declaration; pitId: the attachment, 0 for a new one.
    int Execute(int glPitId, int pitId) { return EntryScreen::Execute(glPitId, pitId); }

    static ScreenDescription<TNip2A> Description();
};

#pragma once

// The entry screen of the NIP-D attachment of an edition-3 NIP-2: the company's data of the
// main declaration and three partners; boxes reach the record when clicked, everything else
// just before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNipD.h"
#endif

class TNipDFrm : public EntryScreen<TNipD> {
public:
    explicit TNipDFrm(QWidget* parent = nullptr);

    // glPitId: the main declaration; pitId: the attachment, 0 for a new one.
    int Execute(int glPitId, int pitId) { return EntryScreen::Execute(glPitId, pitId); }

    static ScreenDescription<TNipD> Description();
};

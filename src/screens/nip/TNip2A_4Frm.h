#pragma once

// The entry screen of the NIP-2/A of edition 4: the separate internal units of a company,
// filed with its NIP-2, on two pages laid out like the paper form and the findings in a
// grid. Every control reaches the record when it is left or clicked; the NIPs and REGONs go
// through the record's checks and show their status; each unit's reason is one box at most.
// The parent unit's NIP and names and the date of filling are the NIP-2's own.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip2A_4.h"
#endif

class TNip2A_4Frm : public EntryScreen<TNip2A_4> {
public:
    explicit TNip2A_4Frm(QWidget* parent = nullptr);

    static ScreenDescription<TNip2A_4> Description();

    // Opens the attachment pitId (0: a new one) of the NIP-2 glPitId and shows it modally;
    // the modal result is OK only after a save that wrote.
    int Execute(int glPitId, int pitId) { return EntryScreen::Execute(glPitId, pitId); }
};

#pragma once

// The entry screen of NIP-3, edition 4: two pages laid out like the paper form and the
// findings grid. Every value reaches the record when its control is left or clicked; the
// NIP, PESEL and account numbers go through the record's checks and show their status at
// once; two "»" buttons copy the representative's and the office's data into the form.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip3_4.h"
#endif

class TNip3_4Frm : public EntryScreen<TNip3_4> {
public:
    explicit TNip3_4Frm(QWidget* parent = nullptr);

    // Loads the declaration pitId (0: a new one of client podatId) and shows the screen
    // modally; QDialog::Accepted only after a save that wrote.
    int Execute(int pitId, int podatId) { return EntryScreen::Execute(pitId, podatId); }

    static ScreenDescription<TNip3_4> Description();
};

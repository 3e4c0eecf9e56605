#pragma once

// The entry screen of NIP-1, edition 4: four pages laid out like the paper form and the
// findings grid. Every value reaches the record when its control is left or clicked; the
// NIP, PESEL, REGON and account numbers go through the record's checks and show their
// status at once; three "»" buttons copy the office's data into the form.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip1_4.h"
#endif

class TNip1_4Frm : public EntryScreen<TNip1_4> {
public:
    explicit TNip1_4Frm(QWidget* parent = nullptr);

    // Loads the declaration pitId (0: a new one of client podatId) and shows the screen
    // modally; QDialog::Accepted only after a save that wrote.
    int Execute(int pitId, int podatId) { return EntryScreen::Execute(pitId, podatId); }

    static ScreenDescription<TNip1_4> Description();
};

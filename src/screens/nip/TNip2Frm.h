#pragma once

// The entry screen of a NIP-2 of edition 3, the registration or update of a company: the
// paper form's sections as group boxes over ten tabs and the verification text; boxes and
// status codes reach the record when changed, everything else just before verifying and
// saving. A save the record refuses (the company gone from the register) keeps the window.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip2.h"
#endif

class TNip2Frm : public EntryScreen<TNip2> {
public:
    explicit TNip2Frm(QWidget* parent = nullptr);

    // pitId: the declaration; podatId: the company.
    int Execute(int pitId, int podatId) { return EntryScreen::Execute(pitId, podatId); }

    static ScreenDescription<TNip2> Description();
};

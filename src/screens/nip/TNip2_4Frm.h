#pragma once

// The entry screen of the NIP-2 of edition 4, the registration of a company: four pages
// laid out like the paper form and the findings in a grid. Every control reaches the
// record when it is left or clicked; the seven special statuses of position 38 are picked
// from lists, the 34 special legal forms hold one box at most, and two buttons copy the
// tax advisory office's NIP, name and address into the accounting records' part.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNip2_4.h"
#endif

class TNip2_4Frm : public EntryScreen<TNip2_4> {
public:
    explicit TNip2_4Frm(QWidget* parent = nullptr);

    static ScreenDescription<TNip2_4> Description();

    // Opens the declaration pitId (0: a new one) of company podatId and shows it modally;
    // the modal result is OK only after a save that wrote.
    int Execute(int pitId, int podatId) { return EntryScreen::Execute(pitId, podatId); }

    // The item a status list shows for a code: 1 for "+", 2 for "-", 0 (the blank) for
    // anything else, an empty code included.
    static int StatusItemIndex(const QString& code);
};

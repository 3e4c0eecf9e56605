#pragma once

// The entry screen of the NIP-D sheet, edition 4: a partnership or tax capital group and up
// to three of its partners or member companies, filed with a NIP-2, on two pages laid out
// like the paper form, and the findings in a grid. Every control reaches the record when it
// is left; the NIPs go through the record's check and show their status; the reasons and
// kinds of a partner exclude each other, the forms of participation do not; the parts of an
// address complete from the dictionaries.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/nip/TNipD_4.h"
#endif

class TNipD_4Frm : public EntryScreen<TNipD_4> {
public:
    explicit TNipD_4Frm(QWidget* parent = nullptr);

    static ScreenDescription<TNipD_4> Description();
};

#pragma once

// The entry screen of PCC-1 edition 3: a fixed dialog of seven tabs with captioned editors.
// Amounts and boxes reach the record at once; texts, dates, lists and the count by
// StoreRecord, which also hands every amount over again inside one loading bracket, so that
// the record recomputes once. The seven kinds of transaction of part F.1 are rows of a base,
// a rate and the computed tax; the other kind is named in a memo of its row.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pcc/TPcc1.h"
#endif

class TPcc1Frm : public EntryScreen<TPcc1> {
public:
    explicit TPcc1Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPcc1> Description();
};

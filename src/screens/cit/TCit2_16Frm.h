#pragma once

// The entry screen of CIT-2 edition 16: two tabs laid out like the two paper pages and the
// findings. Amounts, dates and boxes reach the record as soon as they are left or clicked,
// texts by StoreRecord; ">" takes the advances of the client's previous declaration of the
// year into position 40.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/cit/TCit2.h"
#endif

class TCit2_16Frm : public EntryScreen<TCit2> {
public:
    explicit TCit2_16Frm(QWidget* parent = nullptr);

    static ScreenDescription<TCit2> Description();
};

#pragma once

// The entry screen of the PIT-5 declaration of edition 14 (the year 2005): the screen of
// edition 15 with the texts of the 2005 form, the advances of the earlier months (52)
// computed rather than entered, and every amount shown in the currency format.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit5_14.h"
#endif

class TPit5_14Frm : public EntryScreen<TPit5_14> {
public:
    explicit TPit5_14Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit5_14> Description();
};

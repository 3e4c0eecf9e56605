#pragma once

// The entry screen of the PIT-5L declaration of edition 2 (the year 2005): the screen of
// edition 3 with the texts of the 2005 form, the advances of the earlier months (31)
// computed rather than entered, and every amount shown in the currency format.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit5L_2.h"
#endif

class TPit5L_2Frm : public EntryScreen<TPit5L_2> {
public:
    explicit TPit5L_2Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit5L_2> Description();
};

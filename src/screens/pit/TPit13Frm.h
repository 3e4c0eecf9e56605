#pragma once

// The entry screen of the PIT-13 declaration: a fixed dialog with the taxpayer, the income
// from shares and securities with the advance the record computes, and the decisions
// limiting the advance with the date of filling. The record recomputes at every amount it
// takes, so amounts are stored when they are left and the rest before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit13.h"
#endif

class TPit13Frm : public EntryScreen<TPit13> {
public:
    explicit TPit13Frm(QWidget* parent = nullptr);

    static ScreenDescription<TPit13> Description();
};

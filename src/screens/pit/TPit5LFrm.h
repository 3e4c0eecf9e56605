#pragma once

// The entry screen of the PIT-5L declaration of edition 1 (the years up to 2004): a fixed
// dialog with one tab per group of sections of the form. Amounts reach the record when
// they are left, counts when left; everything, the amounts again, before verifying and
// saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit5L.h"
#endif

class TPit5LFrm : public EntryScreen<TPit5L> {
public:
    explicit TPit5LFrm(QWidget* parent = nullptr);

    static ScreenDescription<TPit5L> Description();
};

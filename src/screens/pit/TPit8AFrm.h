#pragma once

// The entry screen of the PIT-8A declaration: a fixed dialog with the payer on its first
// tab and part C (thirteen rows of a base, a rate and the tax, the total, the payer's fee,
// the amount due) and the declaration of the payer on the next two. Amounts and boxes
// reach the record when they are left or clicked, the record filling a row's tax from its
// base and rate; everything, the amounts again, before verifying and saving.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/pit/TPit8A.h"
#endif

class TPit8AFrm : public EntryScreen<TPit8A> {
public:
    explicit TPit8AFrm(QWidget* parent = nullptr);

    static ScreenDescription<TPit8A> Description();
};

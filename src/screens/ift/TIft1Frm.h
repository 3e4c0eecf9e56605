#pragma once

// The entry screen of the information IFT-1/IFT-1R (edition 5): a labelled dialog with the
// payer, the recipient, the ten income rows of part D, the statement and the findings.
// Amounts and boxes reach the record when left or clicked, texts and dates by StoreRecord;
// the record is loaded before the first-name lists are opened, and the male and female
// lists are committed whenever the window closes.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/ift/TIft1.h"
#endif

class TIft1Frm : public EntryScreen<TIft1> {
public:
    explicit TIft1Frm(QWidget* parent = nullptr);

    static ScreenDescription<TIft1> Description();
};

#pragma once

// The entry screens of the CIT, IFT and PCC forms, one for each edition.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/cit/TCit2.h"
#include "records/ift/TIft1.h"
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"
#endif

// CIT-2 of edition 16: two tabs like the two paper pages and the findings; ">" takes the
// advances of the client's previous declaration of the year into position 40.
using TCit2_16Frm = FormScreen<TCit2>;
template <> ScreenDescription<TCit2> FormScreen<TCit2>::Description();

// IFT-1/IFT-1R (edition 5): the payer, the recipient, the ten income rows of part D and the
// statement; the first-name lists are opened after loading and committed whenever the window
// closes.
using TIft1Frm = FormScreen<TIft1>;
template <> ScreenDescription<TIft1> FormScreen<TIft1>::Description();

// PCC-1 of edition 3: a fixed dialog of seven tabs; the seven kinds of transaction of part F.1
// are rows of a base, a rate and the computed tax, the other kind named in a memo of its row.
using TPcc1Frm = FormScreen<TPcc1>;
template <> ScreenDescription<TPcc1> FormScreen<TPcc1>::Description();

// PCC-2 of edition 1: a fixed dialog of two tabs; the amount to pay is computed.
using TPcc2Frm = FormScreen<TPCC2>;
template <> ScreenDescription<TPCC2> FormScreen<TPCC2>::Description();

#pragma once

// The entry screens of the PIT forms, one for each edition.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "Pit4Screen.h"
#include "Pit8AScreen.h"
#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "records/pit/TPit8A.h"
#include "screens/pit/Pit5LScreen.h"
#include "screens/pit/Pit5Screen.h"
#endif

// PIT-4 of edition 15 (the years up to 2004): a fixed dialog, a tab per group of the form's
// sections.
using TPit4Frm = FormScreen<TPit4>;
template <> ScreenDescription<TPit4> FormScreen<TPit4>::Description();

// PIT-4 of edition 16 (the year 2005): the two pages of the form and the findings.
using TPit4_16Frm = Pit4Screen<TPit4_16, Pit4_16Sheet, pit4screen::Look2005>;

// PIT-4 of edition 17 (the years from 2006): the two pages of the form and the findings.
using TPit4_17Frm = Pit4Screen<TPit4_17, Pit4_17Sheet, pit4screen::Look2006>;

// PIT-5 of edition 13 (the years up to 2004): a fixed dialog, a tab per group of the form's
// sections.
using TPit5Frm = Pit5Screen<TPit5, Pit5_13Sheet>;

// PIT-5 of edition 14 (the year 2005): the screen of edition 15 over the sheet of the 2005 form,
// the advances of the earlier months (52) computed rather than entered, every amount in the
// currency format.
using TPit5_14Frm = Pit5Screen<TPit5_14, Pit5_14Sheet>;

// PIT-5 of edition 15 (the years from 2006): four pages like the paper form and the findings.
using TPit5_15Frm = Pit5Screen<TPit5_15, Pit5_15Sheet>;

// PIT-5L of edition 1 (the years up to 2004): a fixed dialog, a tab per group of the form's
// sections.
using TPit5LFrm = FormScreen<TPit5L>;
template <> ScreenDescription<TPit5L> FormScreen<TPit5L>::Description();

// PIT-5L of edition 2 (the year 2005): the screen of edition 3 with the texts of the 2005 form,
// the advances of the earlier months (31) computed rather than entered, every amount in the
// currency format.
using TPit5L_2Frm = Pit5LScreen<TPit5L_2, Pit5L_2Sheet>;

// PIT-5L of edition 3 (the years from 2006): three pages like the paper form and the findings.
using TPit5L_3Frm = Pit5LScreen<TPit5L_3, Pit5L_3Sheet>;

// PIT-8A: a fixed dialog with the payer, part C (thirteen rows of a base, a rate and the tax the
// record fills in, the total, the payer's fee, the amount due) and the declaration of the payer.
template <> ScreenDescription<TPit8A> Pit8ADescription<TPit8A, Pit8A_11Sheet>();
using TPit8AFrm = Pit8AScreen<TPit8A, Pit8A_11Sheet>;

// PIT-11/8B: a fixed dialog with the payer, the taxpayer, the income by source on two tabs and
// the exempt revenue; saving leaves the dictionaries open.
template <> ScreenDescription<TPit11> Pit8ADescription<TPit11, Pit11_12Sheet>();
using TPit11Frm = Pit8AScreen<TPit11, Pit11_12Sheet>;

// PIT-13: a fixed dialog with the taxpayer, the income from shares and securities with the
// advance the record computes, and the decisions limiting the advance.
template <> ScreenDescription<TPit13> Pit8ADescription<TPit13, Pit13_10Sheet>();
using TPit13Frm = Pit8AScreen<TPit13, Pit13_10Sheet>;

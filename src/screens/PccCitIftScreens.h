#pragma once

// The entry screens of the CIT, IFT and PCC editions, by the names the program knows them by.

#include "screens/EntryScreen.h"

#ifndef Q_MOC_RUN
#include "records/cit/TCit2.h"
#include "records/ift/TIft1.h"
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"
#include "screens/cit/Cit2Screen.h"
#include "screens/ift/Ift1Screen.h"
#include "screens/pcc/Pcc1Screen.h"
#include "screens/pcc/Pcc2Screen.h"
#endif

using TCit2_16Frm = Cit2Screen<TCit2, Cit2_16Sheet>;
using TIft1Frm = Ift1Screen<TIft1, Ift1_5Sheet>;
using TPcc1Frm = Pcc1Screen<TPcc1, Pcc1_3Sheet>;
using TPcc2Frm = Pcc2Screen<TPCC2, Pcc2_1Sheet>;

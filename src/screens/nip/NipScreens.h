#pragma once

// The entry screens of the NIP forms: each family's screen (Nip1_4Screen.h …) made from an
// edition's record and sheet, named here by the units the program knows. A declaration's
// screen opens with Execute(pitId, podatId) (pitId 0: a new declaration of client podatId), an
// attachment's with Execute(glPitId, pitId) (pitId 0: a new attachment of the main declaration
// glPitId); the modal result is QDialog::Accepted only after a save that wrote.

#ifndef Q_MOC_RUN
#include "Nip1AScreen.h"
#include "Nip1_3Screen.h"
#include "Nip1_4Screen.h"
#include "Nip2A_3Screen.h"
#include "Nip2A_4Screen.h"
#include "Nip2_3Screen.h"
#include "Nip2_4Screen.h"
#include "Nip3_3Screen.h"
#include "Nip3_4Screen.h"
#include "NipB_3Screen.h"
#include "NipB_4Screen.h"
#include "NipC_3Screen.h"
#include "NipC_4Screen.h"
#include "NipD_3Screen.h"
#include "NipD_4Screen.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD.h"
#include "records/nip/TNipD_4.h"
#endif

using TNip1_3Frm = Nip1_3Screen<TNip1, Nip1Sheet>;
using TNip1AFrm = Nip1AScreen<TNip1A, Nip1ASheet>;
using TNip2Frm = Nip2_3Screen<TNip2, Nip2Sheet>;
using TNip2AFrm = Nip2A_3Screen<TNip2A, Nip2ASheet>;
using TNip3_3Frm = Nip3_3Screen<TNip3, Nip3Sheet>;
using TNipBFrm = NipB_3Screen<TNipB, NipBSheet>;
using TNipCFrm = NipC_3Screen<TNipC, NipCSheet>;
using TNipDFrm = NipD_3Screen<TNipD, NipDSheet>;
using TNip1_4Frm = Nip1_4Screen<TNip1_4, Nip1_4Sheet>;
using TNip2_4Frm = Nip2_4Screen<TNip2_4, Nip2_4Sheet>;
using TNip3_4Frm = Nip3_4Screen<TNip3_4, Nip3_4Sheet>;
using TNip2A_4Frm = Nip2A_4Screen<TNip2A_4, Nip2A_4Sheet>;
using TNipB_4Frm = NipB_4Screen<TNipB_4, NipB_4Sheet>;
using TNipC_4Frm = NipC_4Screen<TNipC_4, NipC_4Sheet>;
using TNipD_4Frm = NipD_4Screen<TNipD_4, NipD_4Sheet>;

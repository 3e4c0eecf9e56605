#pragma once

// The NIP forms overprinted onto their paper forms: each form's printout (Nip1_4Printout.h …)
// made from an edition's record, current record and sheet, named here as the program knows
// each edition's.

#include "Nip1APrintout.h"
#include "Nip1_3Printout.h"
#include "Nip1_4Printout.h"
#include "Nip2A_3Printout.h"
#include "Nip2A_4Printout.h"
#include "Nip2_3Printout.h"
#include "Nip2_4Printout.h"
#include "Nip3_3Printout.h"
#include "Nip3_4Printout.h"
#include "NipB_3Printout.h"
#include "NipB_4Printout.h"
#include "NipC_3Printout.h"
#include "NipC_4Printout.h"
#include "NipD_3Printout.h"
#include "NipD_4Printout.h"
#include "records/CurrentRecords.h"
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
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip1_4Captions.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2A_4Captions.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip2_4Captions.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNip3_4Captions.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipB_4Captions.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipC_4Captions.h"
#include "sheets/nip/FNipDCaptions.h"
#include "sheets/nip/FNipD_4Captions.h"

inline constexpr const Printout<TNip1A>& Nip1APrintout = Nip1AOut<TNip1A, CurrentNip1A, Nip1ASheet>;
inline constexpr const Printout<TNip1>& Nip1Printout = Nip1_3Out<TNip1, CurrentNip1, Nip1Sheet>;
inline constexpr const Printout<TNip1_4>& Nip1_4Printout = Nip1_4Out<TNip1_4, CurrentNip1_4, Nip1_4Sheet>;
inline constexpr const Printout<TNip2A>& Nip2APrintout = Nip2A_3Out<TNip2A, CurrentNip2A, Nip2ASheet>;
inline constexpr const Printout<TNip2A_4>& Nip2A_4Printout =
    Nip2A_4Out<TNip2A_4, CurrentNip2A_4, Nip2A_4Sheet>;
inline constexpr const Printout<TNip2>& Nip2Printout = Nip2_3Out<TNip2, CurrentNip2, Nip2Sheet>;
inline constexpr const Printout<TNip2_4>& Nip2_4Printout = Nip2_4Out<TNip2_4, CurrentNip2_4, Nip2_4Sheet>;
inline constexpr const Printout<TNip3>& Nip3Printout = Nip3_3Out<TNip3, CurrentNip3, Nip3Sheet>;
inline constexpr const Printout<TNip3_4>& Nip3_4Printout = Nip3_4Out<TNip3_4, CurrentNip3_4, Nip3_4Sheet>;
inline constexpr const Printout<TNipB>& NipBPrintout = NipB_3Out<TNipB, CurrentNipB, NipBSheet>;
inline constexpr const Printout<TNipB_4>& NipB_4Printout = NipB_4Out<TNipB_4, CurrentNipB_4, NipB_4Sheet>;
inline constexpr const Printout<TNipC>& NipCPrintout = NipC_3Out<TNipC, CurrentNipC, NipCSheet>;
inline constexpr const Printout<TNipC_4>& NipC_4Printout = NipC_4Out<TNipC_4, CurrentNipC_4, NipC_4Sheet>;
inline constexpr const Printout<TNipD>& NipDPrintout = NipD_3Out<TNipD, CurrentNipD, NipDSheet>;
inline constexpr const Printout<TNipD_4>& NipD_4Printout = NipD_4Out<TNipD_4, CurrentNipD_4, NipD_4Sheet>;

#pragma once

// The NIP forms overprinted onto their paper forms: each form's pages (Nip1_4Printout.h …)
// printed from an edition's record, current record and sheet (NipOut), and the editions that
// are printed by name.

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
#include "core/Kinds.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipD.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip2_4Captions.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipDCaptions.h"

// The overprint of a NIP form of kind K whose pages Overprint<R, S>::Pages lists, from an
// edition's record R, its current record and its sheet S; texts in capitals unless Upper is
// false.
template <std::uint8_t K, template <class, const NipSheet&> class Overprint, bool Upper, class R, R*& Current,
          const NipSheet& S>
inline constexpr Printout<R> NipOut =
    EditionPages<R, Current, K, S.Form.Points, Overprint<R, S>::Pages, Upper>::Out;

inline constexpr const Printout<TNip1A>& Nip1APrintout =
    NipOut<Kind::Nip1A, nip3ed::Nip1AOverprint, false, TNip1A, CurrentNip1A, Nip1ASheet>;
inline constexpr const Printout<TNip1>& Nip1Printout =
    NipOut<Kind::Nip1, nip3ed::Nip1_3Overprint, false, TNip1, CurrentNip1, Nip1Sheet>;
inline constexpr const Printout<TNip2A>& Nip2APrintout =
    NipOut<Kind::Nip2A, nip3ed::Nip2A_3Overprint, false, TNip2A, CurrentNip2A, Nip2ASheet>;
inline constexpr const Printout<TNip2>& Nip2Printout =
    NipOut<Kind::Nip2, nip3ed::Nip2_3Overprint, false, TNip2, CurrentNip2, Nip2Sheet>;
inline constexpr const Printout<TNip2_4>& Nip2_4Printout =
    NipOut<Kind::Nip2, nip4::Nip2_4Overprint, true, TNip2_4, CurrentNip2_4, Nip2_4Sheet>;
inline constexpr const Printout<TNip3>& Nip3Printout =
    NipOut<Kind::Nip3, nip3ed::Nip3_3Overprint, false, TNip3, CurrentNip3, Nip3Sheet>;
inline constexpr const Printout<TNipB>& NipBPrintout =
    NipOut<Kind::NipB, nip3ed::NipB_3Overprint, false, TNipB, CurrentNipB, NipBSheet>;
inline constexpr const Printout<TNipC>& NipCPrintout =
    NipOut<Kind::NipC, nip3ed::NipC_3Overprint, false, TNipC, CurrentNipC, NipCSheet>;
inline constexpr const Printout<TNipD>& NipDPrintout =
    NipOut<Kind::NipD, nip3ed::NipD_3Overprint, false, TNipD, CurrentNipD, NipDSheet>;

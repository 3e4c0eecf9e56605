#pragma once

// The NIP forms overprinted onto their paper forms: each form's pages (Nip1_4Printout.h …)
// printed from an edition's record, current record and sheet (NipOut), as each edition's row
// of the table of editions names them.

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

// The overprint of a NIP form of kind K whose pages Overprint<R, S>::Pages lists, from an
// edition's record R, its current record and its sheet S; texts in capitals unless Upper is
// false.
template <std::uint8_t K, template <class, const NipSheet&> class Overprint, bool Upper, class R, R*& Current,
          const NipSheet& S>
inline constexpr Printout<R> NipOut =
    EditionPages<R, Current, K, S.Form.Points, Overprint<R, S>::Pages, Upper>::Out;

#pragma once

// The NIP forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them.

#include "EditionTable.h"
#include "SheetRows.h"
#include "core/Kinds.h"
#include "overprint/nip/NipPrintouts.h"
#include "records/CurrentNip.h"
#include "reports/nip/NipEdition3Pages.h"
#include "screens/nip/NipScreens.h"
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

namespace declaration_forms {

// The attachments' design: the editions of the main declaration whose attachments share one
// shape. An attachment is chosen by the edition of its main when it is created and by its own
// afterwards, each read as a number, so that a later edition of the main that keeps the
// design takes the same attachments.
struct AttachmentDesign {
    int First = 0, Last = 0;
};
inline constexpr AttachmentDesign Nip4Design{4, Ever}, Nip3Design{3, 3};

inline EditionRules AttachedTo(AttachmentDesign design) {
    const EditionMatch m = EditionNumbers(design.First, design.Last);
    return {m, m, m, m};
}

// One NIP form in one design: its kind, the main declaration it is attached to (-1 for a
// declaration), who files it, its screen, the pages it overprints (texts in capitals unless
// Upper is false) and its report pages. Each is made from an edition's record and sheet, so
// that a later edition of the design is its sheet and its row.
template <std::uint8_t K, int M, bool P, template <class, const NipSheet&> class ScreenOf,
          template <class, const NipSheet&> class Overprint, class ReportPages, bool Upper = true>
struct NipFamily : FamilyOf<K, (M < 0 ? KeyOrder::PitClient : KeyOrder::MainPit), P, M> {
    template <class R, const NipSheet& S> using Screen = ScreenOf<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = NipOut<K, Overprint, Upper, R, Current, S>;
    template <auto Current, const NipSheet& S>
    static constexpr PageMaker Pages = ReportPages::template Preview<Current, S>;
};

using Nip1_4Family = NipFamily<Kind::Nip1, -1, Person, Nip1_4Screen, nip4::Nip1_4Overprint, Nip1_4Pages>;
using Nip1_3Family =
    NipFamily<Kind::Nip1, -1, Person, Nip1_3Screen, nip3ed::Nip1_3Overprint, Nip1_3Pages, false>;
using Nip2_4Family = NipFamily<Kind::Nip2, -1, Company, Nip2_4Screen, nip4::Nip2_4Overprint, Nip2_4Pages>;
using Nip2_3Family =
    NipFamily<Kind::Nip2, -1, Company, Nip2_3Screen, nip3ed::Nip2_3Overprint, Nip2_3Pages, false>;
using Nip3_4Family = NipFamily<Kind::Nip3, -1, Person, Nip3_4Screen, nip4::Nip3_4Overprint, Nip3_4Pages>;
using Nip3_3Family =
    NipFamily<Kind::Nip3, -1, Person, Nip3_3Screen, nip3ed::Nip3_3Overprint, Nip3_3Pages, false>;
using Nip1AFamily =
    NipFamily<Kind::Nip1A, Kind::Nip1, Person, Nip1AScreen, nip3ed::Nip1AOverprint, Nip1A_3Pages, false>;
using Nip2A_4Family =
    NipFamily<Kind::Nip2A, Kind::Nip2, Company, Nip2A_4Screen, nip4::Nip2A_4Overprint, Nip2A_4Pages>;
using Nip2A_3Family =
    NipFamily<Kind::Nip2A, Kind::Nip2, Company, Nip2A_3Screen, nip3ed::Nip2A_3Overprint, Nip2A_3Pages, false>;
using NipB_4Family =
    NipFamily<Kind::NipB, Kind::Nip2, Company, NipB_4Screen, nip4::NipB_4Overprint, NipB_4Pages>;
using NipB_3Family =
    NipFamily<Kind::NipB, Kind::Nip2, Company, NipB_3Screen, nip3ed::NipB_3Overprint, NipB_3Pages, false>;
using NipC_4Family =
    NipFamily<Kind::NipC, Kind::Nip2, Company, NipC_4Screen, nip4::NipC_4Overprint, NipC_4Pages>;
using NipC_3Family =
    NipFamily<Kind::NipC, Kind::Nip2, Company, NipC_3Screen, nip3ed::NipC_3Overprint, NipC_3Pages, false>;
using NipD_4Family =
    NipFamily<Kind::NipD, Kind::Nip2, Company, NipD_4Screen, nip4::NipD_4Overprint, NipD_4Pages>;
using NipD_3Family =
    NipFamily<Kind::NipD, Kind::Nip2, Company, NipD_3Screen, nip3ed::NipD_3Overprint, NipD_3Pages, false>;

template <class Visit> void NipRows(Visit&& visit) {
    const EditionMatch never = {EditionMatch::By::Never, {}, 0, 0};
    // NIP-1, NIP-2 and NIP-3: new ones in edition 4 whatever the year; a stored one reopens
    // by its edition read as a number ("04" is edition 4), and is previewed and printed by its
    // edition text.
    const RowRules edition4{Years(Since, Ever), ThisEdition, ThisEditionText, ThisEditionText},
        edition3{never, ThisEdition, ThisEditionText, ThisEditionText};
    visit(SheetRow<Nip1_4Family, TNip1_4, CurrentNip1_4, Nip1_4Sheet>(edition4));
    visit(SheetRow<Nip1_3Family, TNip1, CurrentNip1, Nip1Sheet>(edition3));
    visit(SheetRow<Nip2_4Family, TNip2_4, CurrentNip2_4, Nip2_4Sheet>(edition4));
    visit(SheetRow<Nip2_3Family, TNip2, CurrentNip2, Nip2Sheet>(edition3));
    visit(SheetRow<Nip3_4Family, TNip3_4, CurrentNip3_4, Nip3_4Sheet>(edition4));
    visit(SheetRow<Nip3_3Family, TNip3, CurrentNip3, Nip3Sheet>(edition3));
    visit(OnlyEdition<Nip1AFamily, TNip1A, CurrentNip1A, Nip1ASheet>());
    // The attachments of NIP-2, in the design of their main declaration.
    visit(SheetRow<Nip2A_4Family, TNip2A_4, CurrentNip2A_4, Nip2A_4Sheet>(AttachedTo(Nip4Design)));
    visit(SheetRow<Nip2A_3Family, TNip2A, CurrentNip2A, Nip2ASheet>(AttachedTo(Nip3Design)));
    visit(SheetRow<NipB_4Family, TNipB_4, CurrentNipB_4, NipB_4Sheet>(AttachedTo(Nip4Design)));
    visit(SheetRow<NipB_3Family, TNipB, CurrentNipB, NipBSheet>(AttachedTo(Nip3Design)));
    visit(SheetRow<NipC_4Family, TNipC_4, CurrentNipC_4, NipC_4Sheet>(AttachedTo(Nip4Design)));
    visit(SheetRow<NipC_3Family, TNipC, CurrentNipC, NipCSheet>(AttachedTo(Nip3Design)));
    visit(SheetRow<NipD_4Family, TNipD_4, CurrentNipD_4, NipD_4Sheet>(AttachedTo(Nip4Design)));
    visit(SheetRow<NipD_3Family, TNipD, CurrentNipD, NipDSheet>(AttachedTo(Nip3Design)));
}

} // namespace declaration_forms

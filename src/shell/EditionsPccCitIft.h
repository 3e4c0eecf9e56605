#pragma once

// The PCC, CIT-2 and IFT-1 forms' rows of the table of editions (EditionTable.h), in the
// order the declarations list tries them. Each edition is made from its sheet (SheetRows.h):
// its family gives its kind, how it is opened, who files it, its screen, its printout and its
// preview.

#include "EditionTable.h"
#include "SheetRows.h"
#include "core/Kinds.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/ift/IftPrintouts.h"
#include "overprint/pcc/PccPrintouts.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/pcc/PccPages.h"
#include "screens/PccCitIftScreens.h"

namespace declaration_forms {

struct Cit2Family : FamilyOf<::Kind::Cit2, KeyOrder::PitClient, Company> {
    template <class R, const Cit2Sheet& S> using Screen = Cit2Screen<R, S>;
    template <class R, R*& Current, const Cit2Sheet& S>
    static constexpr Printout<R> Out = Cit2Overprint<R, Current, S>;
    template <auto Current, const Cit2Sheet& S> static constexpr PageMaker Pages = Cit2Preview<Current, S>;
};

struct Ift1Family : FamilyOf<::Kind::Ift1, KeyOrder::PitClient, Company> {
    template <class R, const Ift1Sheet& S> using Screen = Ift1Screen<R, S>;
    template <class R, R*& Current, const Ift1Sheet& S>
    static constexpr Printout<R> Out = Ift1Overprint<R, Current, S>;
    template <auto Current, const Ift1Sheet& S> static constexpr PageMaker Pages = Ift1Preview<Current, S>;
};

struct Pcc1Family : FamilyOf<::Kind::Pcc1, KeyOrder::PitClient, Company> {
    template <class R, const PccSheet& S> using Screen = Pcc1Screen<R, S>;
    template <class R, R*& Current, const PccSheet& S>
    static constexpr Printout<R> Out = Pcc1Overprint<R, Current, S>;
    template <auto Current, const PccSheet& S> static constexpr PageMaker Pages = Pcc1Preview<Current, S>;
};

struct Pcc2Family : FamilyOf<::Kind::Pcc2, KeyOrder::PitClient, Company> {
    template <class R, const PccSheet& S> using Screen = Pcc2Screen<R, S>;
    template <class R, R*& Current, const PccSheet& S>
    static constexpr Printout<R> Out = Pcc2Overprint<R, Current, S>;
    template <auto Current, const PccSheet& S> static constexpr PageMaker Pages = Pcc2Preview<Current, S>;
};

// PCC-1, PCC-2, CIT-2 and IFT-1: one edition each.
template <class Visit> void PccCitIftRows(Visit&& visit) {
    visit(OnlyEdition<Pcc1Family, TPcc1, CurrentPcc1, Pcc1_3Sheet>());
    visit(OnlyEdition<Pcc2Family, TPCC2, CurrentPCC2, Pcc2_1Sheet>());
    visit(OnlyEdition<Cit2Family, TCit2, CurrentCit2, Cit2_16Sheet>());
    visit(OnlyEdition<Ift1Family, TIft1, CurrentIft1, Ift1_5Sheet>());
}

} // namespace declaration_forms

#pragma once

// The VAT forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them. The editions made from their sheets (SheetRows.h) take their
// kind, how they are opened, who files them, their screen, printout and preview from their
// family.

#include "EditionTable.h"
#include "SheetRows.h"
#include "core/Kinds.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/CurrentVat.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"
#include "screens/vat/VatScreens.h"
#include "sheets/vat/FVat7Captions.h"
#include "sheets/vat/FVat7_9Captions.h"
#include "sheets/vat/FVatUEBCaptions.h"
#include "sheets/vat/FVatUECaptions.h"

namespace declaration_forms {

// What every family of the VAT forms shares: its kind, how it is opened, a company's filing
// and the notice it is attached to, if any.
template <std::uint8_t K, KeyOrder By, int Main = -1> using VatFamily = FamilyOf<K, By, Company, Main>;

struct Vat7Family : VatFamily<::Kind::Vat7, KeyOrder::ClientPeriod> {
    template <class R, const Vat7Sheet& S> using Screen = Vat7Screen<R, S>;
    template <class R, R*& Current, const Vat7Sheet& S>
    static constexpr Printout<R> Out = Vat7Overprint<R, Current, S>;
    template <auto Current, const Vat7Sheet& S> static constexpr PageMaker Pages = Vat7Preview<Current, S>;
};

struct VatUEFamily : VatFamily<::Kind::VatUE, KeyOrder::ClientPeriod> {
    template <class R, const VatUESheet& S> using Screen = VatUEScreen<R, S>;
    template <class R, R*& Current, const VatUESheet& S>
    static constexpr Printout<R> Out = VatUEOverprint<R, Current, S>;
    template <auto Current, const VatUESheet& S> static constexpr PageMaker Pages = VatUEPreview<Current, S>;
};

// A continuation sheet of VAT-UE of kind K, opened by its main declaration's and its own number
// on the one screen of both sheets, by Execute.
template <std::uint8_t K, int (TVatUEAFrm::*Execute)(int, int)>
struct VatUESheetFamily : VatFamily<K, KeyOrder::MainPit, ::Kind::VatUE> {
    static ScreenOpener Opener() { return OpensSheet<TVatUEAFrm, Execute>(); }
    template <class R, const VatUESheet& S> using Screen = TVatUEAFrm;
    template <class R, R*& Current, const VatUESheet& S>
    static constexpr Printout<R> Out = VatUESheetOverprint<K, R, Current, S>;
    template <auto Current, const VatUESheet& S>
    static constexpr PageMaker Pages = VatUESheetPreview<K, Current, S>;
};

struct VatRFamily : VatFamily<::Kind::VatR, KeyOrder::PitClient> {
    template <class R, const VatNoticeSheet& S> using Screen = VatRScreen<R, S>;
    template <class R, R*& Current, const VatNoticeSheet& S>
    static constexpr Printout<R> Out = VatROverprint<R, Current, S>;
    template <auto Current, const VatNoticeSheet& S>
    static constexpr PageMaker Pages = VatRPreview<Current, S>;
};

// The attachment, opened by its main notice's and its own number.
struct VatRUEFamily : VatFamily<::Kind::VatRUE, KeyOrder::MainPit, ::Kind::VatR> {
    template <class R, const VatNoticeSheet& S> using Screen = VatRUEScreen<R, S>;
    template <class R, R*& Current, const VatNoticeSheet& S>
    static constexpr Printout<R> Out = VatRUEOverprint<R, Current, S>;
    template <auto Current, const VatNoticeSheet& S>
    static constexpr PageMaker Pages = VatRUEPreview<Current, S>;
};

struct VatZFamily : VatFamily<::Kind::VatZ, KeyOrder::PitClient> {
    template <class R, const VatNoticeSheet& S> using Screen = VatZScreen<R, S>;
    template <class R, R*& Current, const VatNoticeSheet& S>
    static constexpr Printout<R> Out = VatZOverprint<R, Current, S>;
    template <auto Current, const VatNoticeSheet& S>
    static constexpr PageMaker Pages = VatZPreview<Current, S>;
};

template <class Visit> void VatRows(Visit&& visit) {
    // VAT-7: edition 9 from 2006; every other stored edition reopens in edition 8, and the
    // overprint prints every edition below 9 with edition 8's routines.
    visit(SheetRow<Vat7Family, TVat7_9, CurrentVat7_9, Vat7_9Sheet>(NewFor{2006, Ever}));
    visit(SheetRow<Vat7Family, TVat7, CurrentVat7, Vat7_8Sheet>(
        {Years(Since, 2005), AnyEdition(), ThisEdition, UpToThisEdition}));
    // VAT-UE and its two kinds of sheet, one edition each.
    visit(OnlyEdition<VatUEFamily, TVatUE, CurrentVatUE, VatUE_1Sheet>());
    visit(OnlyEdition<VatUESheetFamily<Kind::VatUEA, &TVatUEAFrm::ExecuteA>, TVatUEA, CurrentVatUEA,
                      VatUEA_1Sheet>());
    visit(OnlyEdition<VatUESheetFamily<Kind::VatUEB, &TVatUEAFrm::ExecuteB>, TVatUEA, CurrentVatUEB,
                      VatUEB_1Sheet>());
    // VAT-R with its one VAT-R/UE, and VAT-Z: one edition each.
    visit(OnlyEdition<VatRFamily, TVatR, CurrentVatR, VatR_7Sheet>());
    visit(OnlyEdition<VatRUEFamily, TVatRUE, CurrentVatRUE, VatRUE_1Sheet>());
    visit(OnlyEdition<VatZFamily, TVatZ_4, CurrentVatZ_4, VatZ_4Sheet>());
}

} // namespace declaration_forms

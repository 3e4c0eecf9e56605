#pragma once

// The VAT forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them. The editions made from their sheets (SheetRows.h) take their
// kind, how they are opened, who files them, their screen, printout and preview from their
// family.

#include "EditionTable.h"
#include "SheetRows.h"
#include "core/Kinds.h"
#include "overprint/vat/VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"
#include "screens/vat/VatScreens.h"
#include "sheets/vat/FVat7Captions.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Captions.h"
#include "sheets/vat/FVat7_9Wsp.h"
#include "sheets/vat/FVatUEACaptions.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBCaptions.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUECaptions.h"
#include "sheets/vat/FVatUEWsp.h"

namespace declaration_forms {

// What every family of the VAT forms shares: its kind, how it is opened, a company's filing
// and the notice it is attached to, if any.
template <std::uint8_t K, KeyOrder By, int Main = -1> using VatFamily = FamilyOf<K, By, Company, Main>;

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
    using K = KeyOrder;
    // VAT-7: edition 9 from 2006; every other stored edition reopens in edition 8, and the
    // overprint prints every edition below 9 with edition 8's routines.
    visit(EditionRow<TVat7_9Frm, TVat7_9, K::ClientPeriod>{
        .Kind = Kind::Vat7,
        .Edition = "9",
        .OfPerson = Company,
        .Rules = Numbered(9, 2006, Ever),
        .Current = &CurrentVat7_9,
        .Sheet = {Vat7_9Wsp, Vat7_9Captions, Vat7_9ScreenCaptions, Vat7_9Headings, Vat7_9Texts},
        .Overprint = Vat7_9Printout,
        .ReportPages = Vat7PageTable::Pages<&CurrentVat7_9>});
    visit(EditionRow<TVat7Frm, TVat7, K::ClientPeriod>{
        .Kind = Kind::Vat7,
        .Edition = "8",
        .OfPerson = Company,
        .Rules = {Years(Since, 2005), AnyEdition(), Edition(8), EditionNumbers(Since, 8)},
        .Current = &CurrentVat7,
        .Sheet = {Vat7Wsp, Vat7Captions, Vat7ScreenCaptions, Vat7Headings, Vat7Texts},
        .Overprint = Vat7Printout,
        .ReportPages = Vat7PageTable::Pages<&CurrentVat7>});
    // VAT-UE and its two kinds of sheet, one edition each.
    visit(
        EditionRow<TVatUEFrm, TVatUE, K::ClientPeriod>{.Kind = Kind::VatUE,
                                                       .OfPerson = Company,
                                                       .Rules = OneEdition(),
                                                       .Current = &CurrentVatUE,
                                                       .Sheet = {.Points = VatUEWsp,
                                                                 .Captions = VatUECaptions,
                                                                 .OnScreen = VatUEScreenCaptions,
                                                                 .Headings = VatUEHeadings,
                                                                 .Texts = VatUETexts,
                                                                 .Closing = VatUEClosingCaptions},
                                                       .Overprint = VatUEPrintout,
                                                       .ReportPages = VatUEPageTable::Pages<&CurrentVatUE>});
    visit(EditionRow<TVatUEAFrm, TVatUEA, K::MainPit>{
        .Kind = Kind::VatUEA,
        .Main = Kind::VatUE,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentVatUEA,
        .Sheet = {VatUEAWsp, VatUEACaptions, VatUEAScreenCaptions, VatUEAHeadings, VatUEATexts},
        .Overprint = VatUEAPrintout,
        .ReportPages = VatUEPageTable::Pages<&CurrentVatUEA>,
        .Open = OpensSheet<TVatUEAFrm, &TVatUEAFrm::ExecuteA>()});
    visit(EditionRow<TVatUEAFrm, TVatUEA, K::MainPit>{
        .Kind = Kind::VatUEB,
        .Main = Kind::VatUE,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentVatUEB,
        .Sheet = {VatUEBWsp, VatUEBCaptions, VatUEBScreenCaptions, VatUEBHeadings, VatUEBTexts},
        .Overprint = VatUEBPrintout,
        .ReportPages = VatUEPageTable::Pages<&CurrentVatUEB>,
        .Open = OpensSheet<TVatUEAFrm, &TVatUEAFrm::ExecuteB>()});
    // VAT-R with its one VAT-R/UE, and VAT-Z: one edition each.
    visit(OnlyEdition<VatRFamily, TVatR, CurrentVatR, VatR_7Sheet>());
    visit(OnlyEdition<VatRUEFamily, TVatRUE, CurrentVatRUE, VatRUE_1Sheet>());
    visit(OnlyEdition<VatZFamily, TVatZ_4, CurrentVatZ_4, VatZ_4Sheet>());
}

} // namespace declaration_forms

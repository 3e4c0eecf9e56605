#pragma once

// The PCC, CIT-2 and IFT-1 forms' rows of the table of editions (EditionTable.h), in the
// order the declarations list tries them.

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/cit/CitPrintouts.h"
#include "overprint/ift/IftPrintouts.h"
#include "overprint/pcc/PccPrintouts.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/pcc/PccPages.h"
#include "screens/PccCitIftScreens.h"
#include "sheets/cit/FCit2Captions.h"
#include "sheets/cit/FCit2Wsp.h"
#include "sheets/ift/FIft1Captions.h"
#include "sheets/ift/FIft1Wsp.h"
#include "sheets/pcc/FPcc1Captions.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/FPcc2Captions.h"
#include "sheets/pcc/FPcc2Wsp.h"

namespace declaration_forms {

// PCC-1, PCC-2, CIT-2 and IFT-1: one edition each.
template <class Visit> void PccCitIftRows(Visit&& visit) {
    using K = KeyOrder;
    visit(EditionRow<TPcc1Frm, TPcc1, K::PitClient>{
        .Kind = Kind::Pcc1,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentPcc1,
        .Sheet = {Pcc1Wsp, Pcc1Captions, Pcc1ScreenCaptions, Pcc1Headings, Pcc1Texts},
        .Overprint = Pcc1Printout,
        .ReportPages = PccPageTable::Pages<&CurrentPcc1>});
    visit(EditionRow<TPcc2Frm, TPCC2, K::PitClient>{
        .Kind = Kind::Pcc2,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentPCC2,
        .Sheet = {Pcc2Wsp, Pcc2Captions, Pcc2ScreenCaptions, Pcc2Headings, Pcc2Texts},
        .Overprint = Pcc2Printout,
        .ReportPages = PccPageTable::Pages<&CurrentPCC2>});
    visit(EditionRow<TCit2_16Frm, TCit2, K::PitClient>{
        .Kind = Kind::Cit2,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentCit2,
        .Sheet = {Cit2Wsp, Cit2Captions, Cit2ScreenCaptions, Cit2Headings, Cit2Texts},
        .Overprint = Cit2Printout,
        .ReportPages = Cit2PageTable::Pages<&CurrentCit2>});
    visit(EditionRow<TIft1Frm, TIft1, K::PitClient>{
        .Kind = Kind::Ift1,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentIft1,
        .Sheet = {Ift1Wsp, Ift1Captions, Ift1ScreenCaptions, Ift1Headings, Ift1Texts},
        .Overprint = Ift1Printout,
        .ReportPages = Ift1PageTable::Pages<&CurrentIft1>});
}

} // namespace declaration_forms

#pragma once

// The NIP forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them.

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/nip/NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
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

template <class Visit> void NipRows(Visit&& visit) {
    using K = KeyOrder;
    const EditionMatch never = {EditionMatch::By::Never, {}, 0, 0};
    const EditionMatch nip4 = EditionText(QStringLiteral("4")), nip3 = EditionText(QStringLiteral("3"));
    // NIP-1, NIP-2 and NIP-3: new ones in edition 4 whatever the year; a stored one reopens
    // by its edition read as a number ("04" is edition 4), and is previewed and printed by its
    // edition text.
    const EditionRules edition4{Years(Since, Ever), Edition(4), nip4, nip4},
        edition3{never, Edition(3), nip3, nip3};
    visit(EditionRow<TNip1_4Frm, TNip1_4, K::PitClient>{
        .Kind = Kind::Nip1,
        .Edition = "4",
        .OfPerson = Person,
        .Rules = edition4,
        .Current = &CurrentNip1_4,
        .Sheet = Nip1_4Sheet.Form,
        .Overprint = Nip1_4Printout,
        .ReportPages = NipEdition4PageTable::Pages<&CurrentNip1_4>});
    visit(EditionRow<TNip1_3Frm, TNip1, K::PitClient>{
        .Kind = Kind::Nip1,
        .Edition = "3",
        .OfPerson = Person,
        .Rules = edition3,
        .Current = &CurrentNip1,
        .Sheet = Nip1Sheet.Form,
        .Overprint = Nip1Printout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNip1>});
    visit(EditionRow<TNip2_4Frm, TNip2_4, K::PitClient>{
        .Kind = Kind::Nip2,
        .Edition = "4",
        .OfPerson = Company,
        .Rules = edition4,
        .Current = &CurrentNip2_4,
        .Sheet = Nip2_4Sheet.Form,
        .Overprint = Nip2_4Printout,
        .ReportPages = NipEdition4PageTable::Pages<&CurrentNip2_4>});
    visit(EditionRow<TNip2Frm, TNip2, K::PitClient>{
        .Kind = Kind::Nip2,
        .Edition = "3",
        .OfPerson = Company,
        .Rules = edition3,
        .Current = &CurrentNip2,
        .Sheet = Nip2Sheet.Form,
        .Overprint = Nip2Printout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNip2>});
    visit(EditionRow<TNip3_4Frm, TNip3_4, K::PitClient>{
        .Kind = Kind::Nip3,
        .Edition = "4",
        .OfPerson = Person,
        .Rules = edition4,
        .Current = &CurrentNip3_4,
        .Sheet = Nip3_4Sheet.Form,
        .Overprint = Nip3_4Printout,
        .ReportPages = NipEdition4PageTable::Pages<&CurrentNip3_4>});
    visit(EditionRow<TNip3_3Frm, TNip3, K::PitClient>{
        .Kind = Kind::Nip3,
        .Edition = "3",
        .OfPerson = Person,
        .Rules = edition3,
        .Current = &CurrentNip3,
        .Sheet = Nip3Sheet.Form,
        .Overprint = Nip3Printout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNip3>});
    visit(EditionRow<TNip1AFrm, TNip1A, K::MainPit>{
        .Kind = Kind::Nip1A,
        .Main = Kind::Nip1,
        .OfPerson = Person,
        .Rules = OneEdition(),
        .Current = &CurrentNip1A,
        .Sheet = Nip1ASheet.Form,
        .Overprint = Nip1APrintout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNip1A>});
    // The attachments of NIP-2, in the edition of their main declaration.
    visit(EditionRow<TNip2A_4Frm, TNip2A_4, K::MainPit>{
        .Kind = Kind::Nip2A,
        .Edition = "4",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip4Design),
        .Current = &CurrentNip2A_4,
        .Sheet = Nip2A_4Sheet.Form,
        .Overprint = Nip2A_4Printout,
        .ReportPages = NipEdition4PageTable::Pages<&CurrentNip2A_4>});
    visit(EditionRow<TNip2AFrm, TNip2A, K::MainPit>{
        .Kind = Kind::Nip2A,
        .Edition = "3",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip3Design),
        .Current = &CurrentNip2A,
        .Sheet = Nip2ASheet.Form,
        .Overprint = Nip2APrintout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNip2A>});
    visit(EditionRow<TNipB_4Frm, TNipB_4, K::MainPit>{
        .Kind = Kind::NipB,
        .Edition = "4",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip4Design),
        .Current = &CurrentNipB_4,
        .Sheet = NipB_4Sheet.Form,
        .Overprint = NipB_4Printout,
        .ReportPages = NipEdition4PageTable::Pages<&CurrentNipB_4>});
    visit(EditionRow<TNipBFrm, TNipB, K::MainPit>{
        .Kind = Kind::NipB,
        .Edition = "3",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip3Design),
        .Current = &CurrentNipB,
        .Sheet = NipBSheet.Form,
        .Overprint = NipBPrintout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNipB>});
    visit(EditionRow<TNipC_4Frm, TNipC_4, K::MainPit>{
        .Kind = Kind::NipC,
        .Edition = "4",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip4Design),
        .Current = &CurrentNipC_4,
        .Sheet = NipC_4Sheet.Form,
        .Overprint = NipC_4Printout,
        .ReportPages = NipEdition4PageTable::Pages<&CurrentNipC_4>});
    visit(EditionRow<TNipCFrm, TNipC, K::MainPit>{
        .Kind = Kind::NipC,
        .Edition = "3",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip3Design),
        .Current = &CurrentNipC,
        .Sheet = NipCSheet.Form,
        .Overprint = NipCPrintout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNipC>});
    visit(EditionRow<TNipD_4Frm, TNipD_4, K::MainPit>{
        .Kind = Kind::NipD,
        .Edition = "4",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip4Design),
        .Current = &CurrentNipD_4,
        .Sheet = NipD_4Sheet.Form,
        .Overprint = NipD_4Printout,
        .ReportPages = NipEdition4PageTable::Pages<&CurrentNipD_4>});
    visit(EditionRow<TNipDFrm, TNipD, K::MainPit>{
        .Kind = Kind::NipD,
        .Edition = "3",
        .Main = Kind::Nip2,
        .OfPerson = Company,
        .Rules = AttachedTo(Nip3Design),
        .Current = &CurrentNipD,
        .Sheet = NipDSheet.Form,
        .Overprint = NipDPrintout,
        .ReportPages = NipEdition3PageTable::Pages<&CurrentNipD>});
}

} // namespace declaration_forms

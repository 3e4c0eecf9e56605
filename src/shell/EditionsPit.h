#pragma once

// The PIT forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them.

#include "EditionTable.h"
#include "SheetRows.h"
#include "core/Kinds.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "screens/pit/PitScreens.h"
#include "sheets/pit/FPit11Captions.h"
#include "sheets/pit/FPit11Wsp.h"
#include "sheets/pit/FPit13Captions.h"
#include "sheets/pit/FPit13Wsp.h"
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit5L_1Captions.h"
#include "sheets/pit/FPit5_13Captions.h"
#include "sheets/pit/FPit8ACaptions.h"
#include "sheets/pit/FPit8AWsp.h"

namespace declaration_forms {

template <class Visit> void PitRows(Visit&& visit) {
    using K = KeyOrder;
    // PIT-4: new ones by the year, stored ones by their edition.
    visit(SheetRow<Pit4Family, TPit4_17, CurrentPit4_17, Pit4_17Sheet>(Numbered(17, 2006, Ever)));
    visit(
        SheetRow<Pit4Family, TPit4_16, CurrentPit4_16, Pit4_16Sheet, TPit4_16Frm>(Numbered(16, 2005, 2005)));
    visit(EditionRow<TPit4Frm, TPit4, K::FirmaClientPeriod>{
        .Kind = Kind::Pit4,
        .Edition = "15",
        .OfPerson = Company,
        .Rules = Numbered(15, Since, 2004),
        .Current = &CurrentPit4,
        .Sheet = Pit4_15Sheet.Form,
        .Overprint = Pit4Printout<TPit4, CurrentPit4, Pit4_15Sheet>,
        .ReportPages = Pit4Preview<&CurrentPit4, Pit4_15Sheet>});
    // PIT-5 is reopened by its year, not by its stored edition; the overprint prints every
    // edition below 14 with the routines of edition 13.
    visit(SheetRow<Pit5Family, TPit5_15, CurrentPit5_15, Pit5_15Sheet>(
        {Years(2006, Ever), Years(2006, Ever), Edition(15), Edition(15)}));
    visit(SheetRow<Pit5Family, TPit5_14, CurrentPit5_14, Pit5_14Sheet>(
        {Years(2005, 2005), Years(2005, 2005), Edition(14), Edition(14)}));
    visit(EditionRow<TPit5Frm, TPit5, K::ClientPeriod>{
        .Kind = Kind::Pit5,
        .Edition = "13",
        .OfPerson = Person,
        .Rules = {Years(Since, 2004), Years(Since, 2004), Edition(13), EditionNumbers(Since, 13)},
        .Current = &CurrentPit5,
        .Sheet = Pit5_13Sheet.Form,
        .Overprint = Pit5Printout,
        .ReportPages = Pit5PageTable::Pages<&CurrentPit5>});
    visit(SheetRow<Pit5LFamily, TPit5L_3, CurrentPit5L_3, Pit5L_3Sheet>(Numbered(3, 2006, Ever)));
    visit(SheetRow<Pit5LFamily, TPit5L_2, CurrentPit5L_2, Pit5L_2Sheet>(Numbered(2, 2005, 2005)));
    visit(SheetRow<Pit5LFamily, TPit5L, CurrentPit5L, Pit5L_1Sheet, TPit5LFrm>(Numbered(1, Since, 2004)));
    // PIT-8A, PIT-13 and PIT-11/8B: one edition each, whatever edition is stored.
    visit(EditionRow<TPit8AFrm, TPit8A, K::PitClientPeriod>{
        .Kind = Kind::Pit8A,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentPit8A,
        .Sheet = {Pit8AWsp, Pit8ACaptions, Pit8AScreenCaptions, Pit8AHeadings, Pit8ATexts},
        .Overprint = Pit8APrintout,
        .ReportPages = Pit8APageTable::Pages<&CurrentPit8A>});
    visit(EditionRow<TPit13Frm, TPit13, K::PitClientPeriod>{
        .Kind = Kind::Pit13,
        .OfPerson = Person,
        .Rules = OneEdition(),
        .Current = &CurrentPit13,
        .Sheet = {Pit13Wsp, Pit13Captions, Pit13ScreenCaptions, Pit13Headings, Pit13Texts},
        .Overprint = Pit13Printout,
        .ReportPages = Pit8APageTable::Pages<&CurrentPit13>});
    visit(EditionRow<TPit11Frm, TPit11, K::PitClient>{
        .Kind = Kind::Pit11,
        .OfPerson = Person,
        .Rules = OneEdition(),
        .Current = &CurrentPit11,
        .Sheet = {Pit11Wsp, Pit11Captions, Pit11ScreenCaptions, Pit11Headings, Pit11Texts},
        .Overprint = Pit11Printout,
        .ReportPages = Pit8APageTable::Pages<&CurrentPit11>});
}

} // namespace declaration_forms

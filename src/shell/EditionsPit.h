#pragma once

// The PIT forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them.

#include "EditionTable.h"
#include "Pit4Rows.h"
#include "core/Kinds.h"
#include "overprint/pit/PitPrintouts.h"
#include "records/CurrentRecords.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "screens/pit/PitScreens.h"
#include "sheets/pit/FPit11Captions.h"
#include "sheets/pit/FPit11Wsp.h"
#include "sheets/pit/FPit13Captions.h"
#include "sheets/pit/FPit13Wsp.h"
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit5LWsp.h"
#include "sheets/pit/FPit5L_1Captions.h"
#include "sheets/pit/FPit5L_2Captions.h"
#include "sheets/pit/FPit5L_2Wsp.h"
#include "sheets/pit/FPit5L_3Captions.h"
#include "sheets/pit/FPit5L_3Wsp.h"
#include "sheets/pit/FPit5Wsp.h"
#include "sheets/pit/FPit5_13Captions.h"
#include "sheets/pit/FPit5_14Captions.h"
#include "sheets/pit/FPit5_14Wsp.h"
#include "sheets/pit/FPit5_15Captions.h"
#include "sheets/pit/FPit5_15Wsp.h"
#include "sheets/pit/FPit8ACaptions.h"
#include "sheets/pit/FPit8AWsp.h"

namespace declaration_forms {

template <class Visit> void PitRows(Visit&& visit) {
    using K = KeyOrder;
    // PIT-4: new ones by the year, stored ones by their edition.
    visit(Pit4Row<TPit4_17, CurrentPit4_17, Pit4_17Sheet, pit4screen::Look2006>(Numbered(17, 2006, Ever)));
    visit(Pit4Row<TPit4_16, CurrentPit4_16, Pit4_16Sheet, pit4screen::Look2005>(Numbered(16, 2005, 2005)));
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
    visit(EditionRow<TPit5_15Frm, TPit5_15, K::ClientPeriod>{
        .Kind = Kind::Pit5,
        .Edition = "15",
        .OfPerson = Person,
        .Rules = {Years(2006, Ever), Years(2006, Ever), Edition(15), Edition(15)},
        .Current = &CurrentPit5_15,
        .Sheet = {Pit5_15Wsp, Pit5_15Captions, Pit5_15ScreenCaptions, Pit5_15Headings, Pit5_15Texts},
        .Overprint = Pit5_15Printout,
        .ReportPages = Pit5PageTable::Pages<&CurrentPit5_15>});
    visit(EditionRow<TPit5_14Frm, TPit5_14, K::ClientPeriod>{
        .Kind = Kind::Pit5,
        .Edition = "14",
        .OfPerson = Person,
        .Rules = {Years(2005, 2005), Years(2005, 2005), Edition(14), Edition(14)},
        .Current = &CurrentPit5_14,
        .Sheet = {Pit5_14Wsp, Pit5_14Captions, Pit5_14ScreenCaptions, Pit5_14Headings, Pit5_14Texts},
        .Overprint = Pit5_14Printout,
        .ReportPages = Pit5PageTable::Pages<&CurrentPit5_14>});
    visit(EditionRow<TPit5Frm, TPit5, K::ClientPeriod>{
        .Kind = Kind::Pit5,
        .Edition = "13",
        .OfPerson = Person,
        .Rules = {Years(Since, 2004), Years(Since, 2004), Edition(13), EditionNumbers(Since, 13)},
        .Current = &CurrentPit5,
        .Sheet = {Pit5Wsp, Pit5_13Captions, Pit5_13ScreenCaptions, Pit5_13Headings, Pit5_13Texts},
        .Overprint = Pit5Printout,
        .ReportPages = Pit5PageTable::Pages<&CurrentPit5>});
    visit(EditionRow<TPit5L_3Frm, TPit5L_3, K::ClientPeriod>{
        .Kind = Kind::Pit5L,
        .Edition = "3",
        .OfPerson = Person,
        .Rules = Numbered(3, 2006, Ever),
        .Current = &CurrentPit5L_3,
        .Sheet = {Pit5L_3Wsp, Pit5L_3Captions, Pit5L_3ScreenCaptions, Pit5L_3Headings, Pit5L_3Texts},
        .Overprint = Pit5L_3Printout,
        .ReportPages = Pit5LPageTable::Pages<&CurrentPit5L_3>});
    visit(EditionRow<TPit5L_2Frm, TPit5L_2, K::ClientPeriod>{
        .Kind = Kind::Pit5L,
        .Edition = "2",
        .OfPerson = Person,
        .Rules = Numbered(2, 2005, 2005),
        .Current = &CurrentPit5L_2,
        .Sheet = {Pit5L_2Wsp, Pit5L_2Captions, Pit5L_2ScreenCaptions, Pit5L_3Headings, Pit5L_2Texts},
        .Overprint = Pit5L_2Printout,
        .ReportPages = Pit5LPageTable::Pages<&CurrentPit5L_2>});
    visit(EditionRow<TPit5LFrm, TPit5L, K::ClientPeriod>{
        .Kind = Kind::Pit5L,
        .Edition = "1",
        .OfPerson = Person,
        .Rules = Numbered(1, Since, 2004),
        .Current = &CurrentPit5L,
        .Sheet = {Pit5LWsp, Pit5L_1Captions, Pit5L_1ScreenCaptions, Pit5L_1ScreenHeadings, Pit5L_1Texts},
        .Overprint = Pit5LPrintout,
        .ReportPages = Pit5LPageTable::Pages<&CurrentPit5L>});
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

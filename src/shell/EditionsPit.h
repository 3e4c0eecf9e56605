#pragma once

// The PIT forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them.

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/pit/FPit11_12Druk.h"
#include "overprint/pit/FPit13Druk.h"
#include "overprint/pit/FPit4_15Druk.h"
#include "overprint/pit/FPit4_16Druk.h"
#include "overprint/pit/FPit4_17Druk.h"
#include "overprint/pit/FPit5Druk.h"
#include "overprint/pit/FPit5LDruk.h"
#include "overprint/pit/FPit5L_2Druk.h"
#include "overprint/pit/FPit5L_3Druk.h"
#include "overprint/pit/FPit5_14Druk.h"
#include "overprint/pit/FPit5_15Druk.h"
#include "overprint/pit/FPit8ADruk.h"
#include "records/CurrentRecords.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "screens/pit/TPit11Frm.h"
#include "screens/pit/TPit13Frm.h"
#include "screens/pit/TPit4Frm.h"
#include "screens/pit/TPit4_16Frm.h"
#include "screens/pit/TPit4_17Frm.h"
#include "screens/pit/TPit5Frm.h"
#include "screens/pit/TPit5LFrm.h"
#include "screens/pit/TPit5L_2Frm.h"
#include "screens/pit/TPit5L_3Frm.h"
#include "screens/pit/TPit5_14Frm.h"
#include "screens/pit/TPit5_15Frm.h"
#include "screens/pit/TPit8AFrm.h"
#include "sheets/pit/FPit11Captions.h"
#include "sheets/pit/FPit11Wsp.h"
#include "sheets/pit/FPit13Captions.h"
#include "sheets/pit/FPit13Wsp.h"
#include "sheets/pit/FPit4Wsp.h"
#include "sheets/pit/FPit4_15Captions.h"
#include "sheets/pit/FPit4_16Captions.h"
#include "sheets/pit/FPit4_16Wsp.h"
#include "sheets/pit/FPit4_17Captions.h"
#include "sheets/pit/FPit4_17Wsp.h"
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
    visit(EditionRow<TPit4_17Frm, TPit4_17, K::FirmaClientPeriod>{
        .Kind = Kind::Pit4,
        .Edition = "17",
        .OfPerson = Company,
        .Rules = Numbered(17, 2006, Ever),
        .Current = &CurrentPit4_17,
        .Sheet = {Pit4_17Wsp, Pit4_17Captions, Pit4_17ScreenCaptions},
        .PrintPages = {PrintPit4_17Page1, PrintPit4_17Page2},
        .Items = Pit4_17PageItems,
        .ReportPages = Pit4_17Pages});
    visit(EditionRow<TPit4_16Frm, TPit4_16, K::FirmaClientPeriod>{
        .Kind = Kind::Pit4,
        .Edition = "16",
        .OfPerson = Company,
        .Rules = Numbered(16, 2005, 2005),
        .Current = &CurrentPit4_16,
        .Sheet = {Pit4_16Wsp, Pit4_16Captions, Pit4_16ScreenCaptions},
        .PrintPages = {PrintPit4_16Page1, PrintPit4_16Page2},
        .Items = Pit4_16PageItems,
        .ReportPages = Pit4_16Pages});
    visit(EditionRow<TPit4Frm, TPit4, K::FirmaClientPeriod>{
        .Kind = Kind::Pit4,
        .Edition = "15",
        .OfPerson = Company,
        .Rules = Numbered(15, Since, 2004),
        .Current = &CurrentPit4,
        .Sheet = {Pit4Wsp, Pit4_15Captions, Pit4_15ScreenCaptions},
        .PrintPages = {PrintPit4_15Page1, PrintPit4_15Page2},
        .Items = Pit4_15PageItems,
        .ReportPages = Pit4_15Pages});
    // PIT-5 is reopened by its year, not by its stored edition; the overprint prints every
    // edition below 14 with the routines of edition 13.
    visit(EditionRow<TPit5_15Frm, TPit5_15, K::ClientPeriod>{
        .Kind = Kind::Pit5,
        .Edition = "15",
        .OfPerson = Person,
        .Rules = {Years(2006, Ever), Years(2006, Ever), Edition(15), Edition(15)},
        .Current = &CurrentPit5_15,
        .Sheet = {Pit5_15Wsp, Pit5_15Captions, Pit5_15ScreenCaptions},
        .PrintPages = {PrintPit5_15Page1, PrintPit5_15Page2, PrintPit5_15Page3, PrintPit5_15Page4},
        .Items = Pit5_15PageItems,
        .ReportPages = Pit5_15Pages});
    visit(EditionRow<TPit5_14Frm, TPit5_14, K::ClientPeriod>{
        .Kind = Kind::Pit5,
        .Edition = "14",
        .OfPerson = Person,
        .Rules = {Years(2005, 2005), Years(2005, 2005), Edition(14), Edition(14)},
        .Current = &CurrentPit5_14,
        .Sheet = {Pit5_14Wsp, Pit5_14Captions, Pit5_14ScreenCaptions},
        .PrintPages = {PrintPit5_14Page1, PrintPit5_14Page2, PrintPit5_14Page3, PrintPit5_14Page4},
        .Items = Pit5_14PageItems,
        .ReportPages = Pit5_14Pages});
    visit(EditionRow<TPit5Frm, TPit5, K::ClientPeriod>{
        .Kind = Kind::Pit5,
        .Edition = "13",
        .OfPerson = Person,
        .Rules = {Years(Since, 2004), Years(Since, 2004), Edition(13), EditionNumbers(Since, 13)},
        .Current = &CurrentPit5,
        .Sheet = {Pit5Wsp, Pit5_13Captions, Pit5_13ScreenCaptions},
        .PrintPages = {PrintPit5Page1, PrintPit5Page2, PrintPit5Page3, PrintPit5Page4},
        .Items = Pit5PageItems,
        .ReportPages = Pit5_13Pages});
    visit(EditionRow<TPit5L_3Frm, TPit5L_3, K::ClientPeriod>{
        .Kind = Kind::Pit5L,
        .Edition = "3",
        .OfPerson = Person,
        .Rules = Numbered(3, 2006, Ever),
        .Current = &CurrentPit5L_3,
        .Sheet = {Pit5L_3Wsp, Pit5L_3Captions, Pit5L_3ScreenCaptions},
        .PrintPages = {PrintPit5L_3Page1, PrintPit5L_3Page2, PrintPit5L_3Page3},
        .Items = Pit5L_3PageItems,
        .ReportPages = Pit5L_3Pages});
    visit(EditionRow<TPit5L_2Frm, TPit5L_2, K::ClientPeriod>{
        .Kind = Kind::Pit5L,
        .Edition = "2",
        .OfPerson = Person,
        .Rules = Numbered(2, 2005, 2005),
        .Current = &CurrentPit5L_2,
        .Sheet = {Pit5L_2Wsp, Pit5L_2Captions, Pit5L_2ScreenCaptions},
        .PrintPages = {PrintPit5L_2Page1, PrintPit5L_2Page2, PrintPit5L_2Page3},
        .Items = Pit5L_2PageItems,
        .ReportPages = Pit5L_2Pages});
    visit(EditionRow<TPit5LFrm, TPit5L, K::ClientPeriod>{
        .Kind = Kind::Pit5L,
        .Edition = "1",
        .OfPerson = Person,
        .Rules = Numbered(1, Since, 2004),
        .Current = &CurrentPit5L,
        .Sheet = {Pit5LWsp, Pit5L_1Captions, Pit5L_1ScreenCaptions},
        .PrintPages = {PrintPit5LPage1, PrintPit5LPage2, PrintPit5LPage3},
        .Items = Pit5LPageItems,
        .ReportPages = Pit5L_1Pages});
    // PIT-8A, PIT-13 and PIT-11/8B: one edition each, whatever edition is stored.
    visit(EditionRow<TPit8AFrm, TPit8A, K::PitClientPeriod>{
        .Kind = Kind::Pit8A,
        .OfPerson = Company,
        .Rules = OneEdition(),
        .Current = &CurrentPit8A,
        .Sheet = {Pit8AWsp, Pit8ACaptions, Pit8AScreenCaptions},
        .PrintPages = {PrintPit8APage1, PrintPit8APage2},
        .Items = Pit8APageItems,
        .ReportPages = Pit8APages});
    visit(EditionRow<TPit13Frm, TPit13, K::PitClientPeriod>{
        .Kind = Kind::Pit13,
        .OfPerson = Person,
        .Rules = OneEdition(),
        .Current = &CurrentPit13,
        .Sheet = {Pit13Wsp, Pit13Captions, Pit13ScreenCaptions},
        .PrintPages = {PrintPit13Page1, PrintPit13Page2},
        .Items = Pit13PageItems,
        .ReportPages = Pit13Pages});
    visit(EditionRow<TPit11Frm, TPit11, K::PitClient>{.Kind = Kind::Pit11,
                                                      .OfPerson = Person,
                                                      .Rules = OneEdition(),
                                                      .Current = &CurrentPit11,
                                                      .Sheet = {Pit11Wsp, Pit11Captions, Pit11ScreenCaptions},
                                                      .PrintPages = {PrintPit11_12Page1, PrintPit11_12Page2},
                                                      .Items = Pit11PageItems,
                                                      .ReportPages = Pit11Pages});
}

} // namespace declaration_forms

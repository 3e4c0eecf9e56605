#pragma once

// The forms table of the form tests: every edition the declarations list opens on an entry
// screen and shows as report pages, listed once, with what the tests read of it: its name,
// kind and edition as the declarations list knows them, the declaration it is attached to
// (its own kind for a declaration) and whether a person or a company files it, its sheet's
// coordinate and caption tables (the screen's variant beside the printed one), its report
// pages and its overprint's items page by page. A form that numbers its closing part with
// numbers its record gives to other positions names that part's caption table last.
//
// EachForm hands every row to a visitor, so that each test unit builds from the rows only
// what it reads.

#include "core/Kinds.h"
#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "overprint/nip/FNip1ADruk.h"
#include "overprint/nip/FNip1Druk.h"
#include "overprint/nip/FNip1_4Druk.h"
#include "overprint/nip/FNip2ADruk.h"
#include "overprint/nip/FNip2A_4Druk.h"
#include "overprint/nip/FNip2Druk.h"
#include "overprint/nip/FNip2_4Druk.h"
#include "overprint/nip/FNip3Druk.h"
#include "overprint/nip/FNip3_4Druk.h"
#include "overprint/nip/FNipBDruk.h"
#include "overprint/nip/FNipB_4Druk.h"
#include "overprint/nip/FNipCDruk.h"
#include "overprint/nip/FNipC_4Druk.h"
#include "overprint/nip/FNipDDruk.h"
#include "overprint/nip/FNipD_4Druk.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "overprint/pcc/FPcc2Druk.h"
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
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatUEADruk.h"
#include "overprint/vat/FVatUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
#include "reports/pcc/PccPages.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "reports/pit/Pit8APages.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"
#include "sheets/cit/FCit2Captions.h"
#include "sheets/cit/FCit2Wsp.h"
#include "sheets/ift/FIft1Captions.h"
#include "sheets/ift/FIft1Wsp.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1AWsp.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip1Wsp.h"
#include "sheets/nip/FNip1_4Captions.h"
#include "sheets/nip/FNip1_4Wsp.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2AWsp.h"
#include "sheets/nip/FNip2A_4Captions.h"
#include "sheets/nip/FNip2A_4Wsp.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip2Wsp.h"
#include "sheets/nip/FNip2_4Captions.h"
#include "sheets/nip/FNip2_4Wsp.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNip3Wsp.h"
#include "sheets/nip/FNip3_4Captions.h"
#include "sheets/nip/FNip3_4Wsp.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipBWsp.h"
#include "sheets/nip/FNipB_4Captions.h"
#include "sheets/nip/FNipB_4Wsp.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipCWsp.h"
#include "sheets/nip/FNipC_4Captions.h"
#include "sheets/nip/FNipC_4Wsp.h"
#include "sheets/nip/FNipDCaptions.h"
#include "sheets/nip/FNipDWsp.h"
#include "sheets/nip/FNipD_4Captions.h"
#include "sheets/nip/FNipD_4Wsp.h"
#include "sheets/pcc/FPcc1Captions.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/FPcc2Captions.h"
#include "sheets/pcc/FPcc2Wsp.h"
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
#include "sheets/vat/FVat7Captions.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Captions.h"
#include "sheets/vat/FVat7_9Wsp.h"
#include "sheets/vat/FVatRCaptions.h"
#include "sheets/vat/FVatRUECaptions.h"
#include "sheets/vat/FVatRUEWsp.h"
#include "sheets/vat/FVatRWsp.h"
#include "sheets/vat/FVatUEACaptions.h"
#include "sheets/vat/FVatUEAWsp.h"
#include "sheets/vat/FVatUEBCaptions.h"
#include "sheets/vat/FVatUEBWsp.h"
#include "sheets/vat/FVatUECaptions.h"
#include "sheets/vat/FVatUEWsp.h"
#include "sheets/vat/FVatZ_4Captions.h"
#include "sheets/vat/FVatZ_4Wsp.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The entry screens, named by the rows; only the sides' reader needs them whole.
class TCit2_16Frm;
class TIft1Frm;
class TNip1AFrm;
class TNip1_3Frm;
class TNip1_4Frm;
class TNip2AFrm;
class TNip2A_4Frm;
class TNip2Frm;
class TNip2_4Frm;
class TNip3_3Frm;
class TNip3_4Frm;
class TNipBFrm;
class TNipB_4Frm;
class TNipCFrm;
class TNipC_4Frm;
class TNipDFrm;
class TNipD_4Frm;
class TPcc1Frm;
class TPcc2Frm;
class TPit11Frm;
class TPit13Frm;
class TPit4Frm;
class TPit4_16Frm;
class TPit4_17Frm;
class TPit5Frm;
class TPit5LFrm;
class TPit5L_2Frm;
class TPit5L_3Frm;
class TPit5_14Frm;
class TPit5_15Frm;
class TPit8AFrm;
class TVat7Frm;
class TVat7_9Frm;
class TVatRUE_1Frm;
class TVatR_7Frm;
class TVatUEAFrm;
class TVatUEFrm;
class TVatZ_4Frm;

namespace form_sides {

inline constexpr bool Person = true, Company = false;

// An edition's row: its entry screen and the record the screen edits and the pages print.
template <class Screen, class R> struct Form {
    const char* Name; // "VAT-R", "NIP-2 (4)"
    std::uint8_t Kind;
    const char* Edition; // as the declarations list names it; empty for a form of one edition
    std::uint8_t Main;
    bool OfPerson;
    WspTable Points;
    CaptionTable Captions, OnScreen;
    ReportPages (*Pages)();
    std::vector<std::span<const PrintItem<R>>> Overprint;
    std::span<const TSheetCaption> Closing = {};
};

// The overprint items of pages 1 to count of a form whose items are given by page number.
template <class R>
std::vector<std::span<const PrintItem<R>>> PagesOf(std::span<const PrintItem<R>> (*items)(int), int count) {
    std::vector<std::span<const PrintItem<R>>> pages;
    for (int p = 1; p <= count; ++p)
        pages.push_back(items(p));
    return pages;
}

template <class Screen, class R>
Form<Screen, R> Row(const char* name, std::uint8_t kind, const char* edition, std::uint8_t main, bool person,
                    WspTable points, CaptionTable captions, CaptionTable onScreen, ReportPages (*pages)(),
                    std::vector<std::span<const PrintItem<R>>> overprint,
                    std::span<const TSheetCaption> closing = {}) {
    return {name,   kind, edition, main, person, points, captions, onScreen, pages, std::move(overprint),
            closing};
}

// Hands every edition's row to each, the declarations list's order.
template <class Each> void EachForm(Each each) {
    each(Row<TNip1_4Frm, TNip1_4>(
        "NIP-1 (4)", Kind::Nip1, "4", Kind::Nip1, Person, Nip1_4Wsp, Nip1_4Captions, Nip1_4ScreenCaptions,
        Nip1_4Pages, {Nip1_4Page1Items(), Nip1_4Page2Items(), Nip1_4Page3Items(), Nip1_4Page4Items()}));
    each(Row<TNip1_3Frm, TNip1>("NIP-1 (3)", Kind::Nip1, "3", Kind::Nip1, Person, Nip1Wsp, Nip1Captions,
                                Nip1ScreenCaptions, Nip1Pages,
                                {Nip1Page1Items(), Nip1Page2Items(), Nip1Page3Items(), Nip1Page4Items()}));
    each(Row<TNip2_4Frm, TNip2_4>(
        "NIP-2 (4)", Kind::Nip2, "4", Kind::Nip2, Company, Nip2_4Wsp, Nip2_4Captions, Nip2_4ScreenCaptions,
        Nip2_4Pages, {Nip2_4Page1Items(), Nip2_4Page2Items(), Nip2_4Page3Items(), Nip2_4Page4Items()}));
    each(Row<TNip2Frm, TNip2>("NIP-2 (3)", Kind::Nip2, "3", Kind::Nip2, Company, Nip2Wsp, Nip2Captions,
                              Nip2ScreenCaptions, Nip2Pages,
                              {Nip2Page1Items(), Nip2Page2Items(), Nip2Page3Items(), Nip2Page4Items()}));
    each(Row<TNip3_4Frm, TNip3_4>("NIP-3 (4)", Kind::Nip3, "4", Kind::Nip3, Person, Nip3_4Wsp, Nip3_4Captions,
                                  Nip3_4ScreenCaptions, Nip3_4Pages,
                                  {Nip3_4Page1Items(), Nip3_4Page2Items()}));
    each(Row<TNip3_3Frm, TNip3>("NIP-3 (3)", Kind::Nip3, "3", Kind::Nip3, Person, Nip3Wsp, Nip3Captions,
                                Nip3ScreenCaptions, Nip3Pages, {Nip3Page1Items(), Nip3Page2Items()}));
    each(Row<TNip1AFrm, TNip1A>("NIP-1/A", Kind::Nip1A, "", Kind::Nip1, Person, Nip1AWsp, Nip1ACaptions,
                                Nip1AScreenCaptions, Nip1APages, {Nip1APage1Items(), Nip1APage2Items()}));
    each(Row<TNip2A_4Frm, TNip2A_4>("NIP-2/A (4)", Kind::Nip2A, "4", Kind::Nip2, Company, Nip2A_4Wsp,
                                    Nip2A_4Captions, Nip2A_4ScreenCaptions, Nip2A_4Pages,
                                    {Nip2A_4Page1Items(), Nip2A_4Page2Items()}));
    each(Row<TNip2AFrm, TNip2A>("NIP-2/A (3)", Kind::Nip2A, "3", Kind::Nip2, Company, Nip2AWsp, Nip2ACaptions,
                                Nip2AScreenCaptions, Nip2APages, {Nip2APage1Items(), Nip2APage2Items()}));
    each(Row<TNipB_4Frm, TNipB_4>("NIP-B (4)", Kind::NipB, "4", Kind::Nip2, Company, NipB_4Wsp,
                                  NipB_4Captions, NipB_4ScreenCaptions, NipB_4Pages,
                                  {NipB_4Page1Items(), NipB_4Page2Items()}));
    each(Row<TNipBFrm, TNipB>("NIP-B (3)", Kind::NipB, "3", Kind::Nip2, Company, NipBWsp, NipBCaptions,
                              NipBScreenCaptions, NipBPages, {NipBPage1Items(), NipBPage2Items()}));
    each(Row<TNipC_4Frm, TNipC_4>("NIP-C (4)", Kind::NipC, "4", Kind::Nip2, Company, NipC_4Wsp,
                                  NipC_4Captions, NipC_4ScreenCaptions, NipC_4Pages,
                                  {NipC_4Page1Items(), NipC_4Page2Items()}));
    each(Row<TNipCFrm, TNipC>("NIP-C (3)", Kind::NipC, "3", Kind::Nip2, Company, NipCWsp, NipCCaptions,
                              NipCScreenCaptions, NipCPages, {NipCPage1Items(), NipCPage2Items()}));
    each(Row<TNipD_4Frm, TNipD_4>("NIP-D (4)", Kind::NipD, "4", Kind::Nip2, Company, NipD_4Wsp,
                                  NipD_4Captions, NipD_4ScreenCaptions, NipD_4Pages,
                                  {NipD_4Page1Items(), NipD_4Page2Items()}));
    each(Row<TNipDFrm, TNipD>("NIP-D (3)", Kind::NipD, "3", Kind::Nip2, Company, NipDWsp, NipDCaptions,
                              NipDScreenCaptions, NipDPages, {NipDPage1Items(), NipDPage2Items()}));
    each(Row<TPit4_17Frm, TPit4_17>("PIT-4 (17)", Kind::Pit4, "17", Kind::Pit4, Company, Pit4_17Wsp,
                                    Pit4_17Captions, Pit4_17ScreenCaptions, Pit4_17Pages,
                                    PagesOf(Pit4_17PageItems, 2)));
    each(Row<TPit4_16Frm, TPit4_16>("PIT-4 (16)", Kind::Pit4, "16", Kind::Pit4, Company, Pit4_16Wsp,
                                    Pit4_16Captions, Pit4_16ScreenCaptions, Pit4_16Pages,
                                    PagesOf(Pit4_16PageItems, 2)));
    each(Row<TPit4Frm, TPit4>("PIT-4 (15)", Kind::Pit4, "15", Kind::Pit4, Company, Pit4Wsp, Pit4_15Captions,
                              Pit4_15ScreenCaptions, Pit4_15Pages, PagesOf(Pit4_15PageItems, 2)));
    each(Row<TPit5_15Frm, TPit5_15>("PIT-5 (15)", Kind::Pit5, "15", Kind::Pit5, Person, Pit5_15Wsp,
                                    Pit5_15Captions, Pit5_15ScreenCaptions, Pit5_15Pages,
                                    PagesOf(Pit5_15PageItems, 4)));
    each(Row<TPit5_14Frm, TPit5_14>("PIT-5 (14)", Kind::Pit5, "14", Kind::Pit5, Person, Pit5_14Wsp,
                                    Pit5_14Captions, Pit5_14ScreenCaptions, Pit5_14Pages,
                                    PagesOf(Pit5_14PageItems, 4)));
    each(Row<TPit5Frm, TPit5>("PIT-5 (13)", Kind::Pit5, "13", Kind::Pit5, Person, Pit5Wsp, Pit5_13Captions,
                              Pit5_13ScreenCaptions, Pit5_13Pages, PagesOf(Pit5PageItems, 4)));
    each(Row<TPit5L_3Frm, TPit5L_3>("PIT-5L (3)", Kind::Pit5L, "3", Kind::Pit5L, Person, Pit5L_3Wsp,
                                    Pit5L_3Captions, Pit5L_3ScreenCaptions, Pit5L_3Pages,
                                    PagesOf(Pit5L_3PageItems, 3)));
    each(Row<TPit5L_2Frm, TPit5L_2>("PIT-5L (2)", Kind::Pit5L, "2", Kind::Pit5L, Person, Pit5L_2Wsp,
                                    Pit5L_2Captions, Pit5L_2ScreenCaptions, Pit5L_2Pages,
                                    PagesOf(Pit5L_2PageItems, 3)));
    each(Row<TPit5LFrm, TPit5L>("PIT-5L (1)", Kind::Pit5L, "1", Kind::Pit5L, Person, Pit5LWsp,
                                Pit5L_1Captions, Pit5L_1ScreenCaptions, Pit5L_1Pages,
                                PagesOf(Pit5LPageItems, 3)));
    each(Row<TPit8AFrm, TPit8A>("PIT-8A", Kind::Pit8A, "", Kind::Pit8A, Company, Pit8AWsp, Pit8ACaptions,
                                Pit8AScreenCaptions, Pit8APages, PagesOf(Pit8APageItems, 2)));
    each(Row<TPit13Frm, TPit13>("PIT-13", Kind::Pit13, "", Kind::Pit13, Person, Pit13Wsp, Pit13Captions,
                                Pit13ScreenCaptions, Pit13Pages, PagesOf(Pit13PageItems, 2)));
    each(Row<TPit11Frm, TPit11>("PIT-11/8B", Kind::Pit11, "", Kind::Pit11, Person, Pit11Wsp, Pit11Captions,
                                Pit11ScreenCaptions, Pit11Pages, PagesOf(Pit11PageItems, 2)));
    each(Row<TVat7_9Frm, TVat7_9>("VAT-7 (9)", Kind::Vat7, "9", Kind::Vat7, Company, Vat7_9Wsp,
                                  Vat7_9Captions, Vat7_9ScreenCaptions, Vat7_9Pages,
                                  {Vat7_9Page1Items(), Vat7_9Page2Items()}));
    each(Row<TVat7Frm, TVat7>("VAT-7 (8)", Kind::Vat7, "8", Kind::Vat7, Company, Vat7Wsp, Vat7Captions,
                              Vat7ScreenCaptions, Vat7_8Pages, {Vat7Page1Items(), Vat7Page2Items()}));
    each(Row<TVatUEFrm, TVatUE>("VAT-UE", Kind::VatUE, "", Kind::VatUE, Company, VatUEWsp, VatUECaptions,
                                VatUEScreenCaptions, VatUEPages, {VatUEPage1Items(), VatUEPage2Items()},
                                VatUEClosingCaptions));
    each(Row<TVatUEAFrm, TVatUEA>("VAT-UE/A", Kind::VatUEA, "", Kind::VatUE, Company, VatUEAWsp,
                                  VatUEACaptions, VatUEAScreenCaptions, VatUEAPages,
                                  {VatUEAPage1Items(), VatUEAPage2Items()}));
    each(Row<TVatUEAFrm, TVatUEA>("VAT-UE/B", Kind::VatUEB, "", Kind::VatUE, Company, VatUEBWsp,
                                  VatUEBCaptions, VatUEBScreenCaptions, VatUEBPages,
                                  {VatUEAPage1Items(), VatUEAPage2Items()}));
    each(Row<TVatR_7Frm, TVatR>("VAT-R", Kind::VatR, "", Kind::VatR, Company, VatRWsp, VatRCaptions,
                                VatRScreenCaptions, VatRPages, {VatRPage1Items(), VatRPage2Items()}));
    each(Row<TVatRUE_1Frm, TVatRUE>("VAT-R/UE", Kind::VatRUE, "", Kind::VatR, Company, VatRUEWsp,
                                    VatRUECaptions, VatRUEScreenCaptions, VatRUEPages, {VatRUEPage1Items()}));
    each(Row<TVatZ_4Frm, TVatZ_4>("VAT-Z", Kind::VatZ, "", Kind::VatZ, Company, VatZ_4Wsp, VatZ_4Captions,
                                  VatZ_4ScreenCaptions, VatZPages, {VatZ_4Page1Items()}));
    each(Row<TPcc1Frm, TPcc1>("PCC-1", Kind::Pcc1, "", Kind::Pcc1, Company, Pcc1Wsp, Pcc1Captions,
                              Pcc1ScreenCaptions, Pcc1Pages, PagesOf(Pcc1PageItems, 4)));
    each(Row<TPcc2Frm, TPCC2>("PCC-2", Kind::Pcc2, "", Kind::Pcc2, Company, Pcc2Wsp, Pcc2Captions,
                              Pcc2ScreenCaptions, Pcc2Pages, {Pcc2Page1Items()}));
    each(Row<TCit2_16Frm, TCit2>("CIT-2", Kind::Cit2, "", Kind::Cit2, Company, Cit2Wsp, Cit2Captions,
                                 Cit2ScreenCaptions, Cit2_16Pages, {Cit2Page1Items(), Cit2Page2Items()}));
    each(Row<TIft1Frm, TIft1>("IFT-1", Kind::Ift1, "", Kind::Ift1, Company, Ift1Wsp, Ift1Captions,
                              Ift1ScreenCaptions, Ift1Pages, {Ift1Page1Items(), Ift1Page2Items()}));
}

} // namespace form_sides

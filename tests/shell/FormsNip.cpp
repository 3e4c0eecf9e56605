// The NIP forms and their attachments in the forms table (FormTable.h), the declarations list's order.

#include "FormTable.h"
#include "core/Kinds.h"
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
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
#include "screens/nip/TNip1AFrm.h"
#include "screens/nip/TNip1_3Frm.h"
#include "screens/nip/TNip1_4Frm.h"
#include "screens/nip/TNip2AFrm.h"
#include "screens/nip/TNip2A_4Frm.h"
#include "screens/nip/TNip2Frm.h"
#include "screens/nip/TNip2_4Frm.h"
#include "screens/nip/TNip3_3Frm.h"
#include "screens/nip/TNip3_4Frm.h"
#include "screens/nip/TNipBFrm.h"
#include "screens/nip/TNipB_4Frm.h"
#include "screens/nip/TNipCFrm.h"
#include "screens/nip/TNipC_4Frm.h"
#include "screens/nip/TNipDFrm.h"
#include "screens/nip/TNipD_4Frm.h"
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

namespace form_sides {

std::vector<FormCase> NipForms() {
    return {
        Case(Row<TNip1_4Frm, TNip1_4>(
            "NIP-1 (4)", Kind::Nip1, "4", Kind::Nip1, Person, Nip1_4Wsp, Nip1_4Captions, Nip1_4ScreenCaptions,
            Nip1_4Pages, {Nip1_4Page1Items(), Nip1_4Page2Items(), Nip1_4Page3Items(), Nip1_4Page4Items()})),
        Case(Row<TNip1_3Frm, TNip1>(
            "NIP-1 (3)", Kind::Nip1, "3", Kind::Nip1, Person, Nip1Wsp, Nip1Captions, Nip1ScreenCaptions,
            Nip1Pages, {Nip1Page1Items(), Nip1Page2Items(), Nip1Page3Items(), Nip1Page4Items()})),
        Case(Row<TNip2_4Frm, TNip2_4>(
            "NIP-2 (4)", Kind::Nip2, "4", Kind::Nip2, Company, Nip2_4Wsp, Nip2_4Captions,
            Nip2_4ScreenCaptions, Nip2_4Pages,
            {Nip2_4Page1Items(), Nip2_4Page2Items(), Nip2_4Page3Items(), Nip2_4Page4Items()})),
        Case(Row<TNip2Frm, TNip2>("NIP-2 (3)", Kind::Nip2, "3", Kind::Nip2, Company, Nip2Wsp, Nip2Captions,
                                  Nip2ScreenCaptions, Nip2Pages,
                                  {Nip2Page1Items(), Nip2Page2Items(), Nip2Page3Items(), Nip2Page4Items()})),
        Case(Row<TNip3_4Frm, TNip3_4>("NIP-3 (4)", Kind::Nip3, "4", Kind::Nip3, Person, Nip3_4Wsp,
                                      Nip3_4Captions, Nip3_4ScreenCaptions, Nip3_4Pages,
                                      {Nip3_4Page1Items(), Nip3_4Page2Items()})),
        Case(Row<TNip3_3Frm, TNip3>("NIP-3 (3)", Kind::Nip3, "3", Kind::Nip3, Person, Nip3Wsp, Nip3Captions,
                                    Nip3ScreenCaptions, Nip3Pages, {Nip3Page1Items(), Nip3Page2Items()})),
        Case(Row<TNip1AFrm, TNip1A>("NIP-1/A", Kind::Nip1A, "", Kind::Nip1, Person, Nip1AWsp, Nip1ACaptions,
                                    Nip1AScreenCaptions, Nip1APages, {Nip1APage1Items(), Nip1APage2Items()})),
        Case(Row<TNip2A_4Frm, TNip2A_4>("NIP-2/A (4)", Kind::Nip2A, "4", Kind::Nip2, Company, Nip2A_4Wsp,
                                        Nip2A_4Captions, Nip2A_4ScreenCaptions, Nip2A_4Pages,
                                        {Nip2A_4Page1Items(), Nip2A_4Page2Items()})),
        Case(Row<TNip2AFrm, TNip2A>("NIP-2/A (3)", Kind::Nip2A, "3", Kind::Nip2, Company, Nip2AWsp,
                                    Nip2ACaptions, Nip2AScreenCaptions, Nip2APages,
                                    {Nip2APage1Items(), Nip2APage2Items()})),
        Case(Row<TNipB_4Frm, TNipB_4>("NIP-B (4)", Kind::NipB, "4", Kind::Nip2, Company, NipB_4Wsp,
                                      NipB_4Captions, NipB_4ScreenCaptions, NipB_4Pages,
                                      {NipB_4Page1Items(), NipB_4Page2Items()})),
        Case(Row<TNipBFrm, TNipB>("NIP-B (3)", Kind::NipB, "3", Kind::Nip2, Company, NipBWsp, NipBCaptions,
                                  NipBScreenCaptions, NipBPages, {NipBPage1Items(), NipBPage2Items()})),
        Case(Row<TNipC_4Frm, TNipC_4>("NIP-C (4)", Kind::NipC, "4", Kind::Nip2, Company, NipC_4Wsp,
                                      NipC_4Captions, NipC_4ScreenCaptions, NipC_4Pages,
                                      {NipC_4Page1Items(), NipC_4Page2Items()})),
        Case(Row<TNipCFrm, TNipC>("NIP-C (3)", Kind::NipC, "3", Kind::Nip2, Company, NipCWsp, NipCCaptions,
                                  NipCScreenCaptions, NipCPages, {NipCPage1Items(), NipCPage2Items()})),
        Case(Row<TNipD_4Frm, TNipD_4>("NIP-D (4)", Kind::NipD, "4", Kind::Nip2, Company, NipD_4Wsp,
                                      NipD_4Captions, NipD_4ScreenCaptions, NipD_4Pages,
                                      {NipD_4Page1Items(), NipD_4Page2Items()})),
        Case(Row<TNipDFrm, TNipD>("NIP-D (3)", Kind::NipD, "3", Kind::Nip2, Company, NipDWsp, NipDCaptions,
                                  NipDScreenCaptions, NipDPages, {NipDPage1Items(), NipDPage2Items()})),
    };
}

} // namespace form_sides

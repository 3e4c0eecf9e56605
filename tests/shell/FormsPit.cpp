// The PIT forms in the forms table (FormTable.h), the declarations list's order.

#include "FormTable.h"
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
#include "records/pit/TPit5.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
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
#include "shell/Pit8AGrid.h"

namespace form_sides {

std::vector<FormCase> PitForms() {
    return {
        Case(Row<TPit4_17Frm, TPit4_17>("PIT-4 (17)", Kind::Pit4, "17", Kind::Pit4, Company, Pit4_17Wsp,
                                        Pit4_17Captions, Pit4_17ScreenCaptions, Pit4_17Pages,
                                        PagesOf(Pit4_17PageItems, 2))),
        Case(Row<TPit4_16Frm, TPit4_16>("PIT-4 (16)", Kind::Pit4, "16", Kind::Pit4, Company, Pit4_16Wsp,
                                        Pit4_16Captions, Pit4_16ScreenCaptions, Pit4_16Pages,
                                        PagesOf(Pit4_16PageItems, 2))),
        Case(Row<TPit4Frm, TPit4>("PIT-4 (15)", Kind::Pit4, "15", Kind::Pit4, Company, Pit4Wsp,
                                  Pit4_15Captions, Pit4_15ScreenCaptions, Pit4_15Pages,
                                  PagesOf(Pit4_15PageItems, 2))),
        Case(Row<TPit5_15Frm, TPit5_15>("PIT-5 (15)", Kind::Pit5, "15", Kind::Pit5, Person, Pit5_15Wsp,
                                        Pit5_15Captions, Pit5_15ScreenCaptions, Pit5_15Pages,
                                        PagesOf(Pit5_15PageItems, 4))),
        Case(Row<TPit5_14Frm, TPit5_14>("PIT-5 (14)", Kind::Pit5, "14", Kind::Pit5, Person, Pit5_14Wsp,
                                        Pit5_14Captions, Pit5_14ScreenCaptions, Pit5_14Pages,
                                        PagesOf(Pit5_14PageItems, 4))),
        Case(Row<TPit5Frm, TPit5>("PIT-5 (13)", Kind::Pit5, "13", Kind::Pit5, Person, Pit5Wsp,
                                  Pit5_13Captions, Pit5_13ScreenCaptions, Pit5_13Pages,
                                  PagesOf(Pit5PageItems, 4))),
        Case(Row<TPit5L_3Frm, TPit5L_3>("PIT-5L (3)", Kind::Pit5L, "3", Kind::Pit5L, Person, Pit5L_3Wsp,
                                        Pit5L_3Captions, Pit5L_3ScreenCaptions, Pit5L_3Pages,
                                        PagesOf(Pit5L_3PageItems, 3))),
        Case(Row<TPit5L_2Frm, TPit5L_2>("PIT-5L (2)", Kind::Pit5L, "2", Kind::Pit5L, Person, Pit5L_2Wsp,
                                        Pit5L_2Captions, Pit5L_2ScreenCaptions, Pit5L_2Pages,
                                        PagesOf(Pit5L_2PageItems, 3))),
        Case(Row<TPit5LFrm, TPit5L>("PIT-5L (1)", Kind::Pit5L, "1", Kind::Pit5L, Person, Pit5LWsp,
                                    Pit5L_1Captions, Pit5L_1ScreenCaptions, Pit5L_1Pages,
                                    PagesOf(Pit5LPageItems, 3))),
        Case(Row<TPit8AFrm, TPit8A>("PIT-8A", Kind::Pit8A, "", Kind::Pit8A, Company, Pit8AWsp, Pit8ACaptions,
                                    Pit8AScreenCaptions, Pit8APages, PagesOf(Pit8APageItems, 2))),
        // The PIT-13 overprint's points are measured from its form's reference corner, so its
        // grid takes them on the sheet.
        Case(Row<TPit13Frm, TPit13>("PIT-13", Kind::Pit13, "", Kind::Pit13, Person, Pit13Wsp, Pit13Captions,
                                    Pit13ScreenCaptions, Pit13Pages, PagesOf(Pit13PageItems, 2)),
             Pit13OnSheet),
        Case(Row<TPit11Frm, TPit11>("PIT-11/8B", Kind::Pit11, "", Kind::Pit11, Person, Pit11Wsp,
                                    Pit11Captions, Pit11ScreenCaptions, Pit11Pages,
                                    PagesOf(Pit11PageItems, 2))),
    };
}

} // namespace form_sides

// The PCC, CIT and IFT forms in the forms table (FormTable.h), the declarations list's order.

#include "FormTable.h"
#include "core/Kinds.h"
#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "overprint/pcc/FPcc2Druk.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/pcc/PccPages.h"
#include "screens/cit/TCit2_16Frm.h"
#include "screens/ift/TIft1Frm.h"
#include "screens/pcc/TPcc1Frm.h"
#include "screens/pcc/TPcc2Frm.h"
#include "sheets/cit/FCit2Captions.h"
#include "sheets/cit/FCit2Wsp.h"
#include "sheets/ift/FIft1Captions.h"
#include "sheets/ift/FIft1Wsp.h"
#include "sheets/pcc/FPcc1Captions.h"
#include "sheets/pcc/FPcc1Wsp.h"
#include "sheets/pcc/FPcc2Captions.h"
#include "sheets/pcc/FPcc2Wsp.h"

namespace form_sides {

std::vector<FormCase> PccCitIftForms() {
    FormCase pcc2 =
        Case(Row<TPcc2Frm, TPCC2>("PCC-2", Kind::Pcc2, "", Kind::Pcc2, Company, Pcc2Wsp, Pcc2Captions,
                                  Pcc2ScreenCaptions, Pcc2Pages, {Pcc2Page1Items()}));
    // The paper PCC-2 takes its NIP 6 mm from the sheet's left edge and 3.5 mm from its top,
    // outside the report page's band (10 mm and 5 mm in): the NIP alone is left off its grid.
    pcc2.Grid = [all = pcc2.Grid] {
        std::vector<GridRow> rows = all();
        std::erase_if(rows, [](const GridRow& r) { return r.Position.startsWith(QStringLiteral("P1 ")); });
        return rows;
    };
    return {
        Case(Row<TPcc1Frm, TPcc1>("PCC-1", Kind::Pcc1, "", Kind::Pcc1, Company, Pcc1Wsp, Pcc1Captions,
                                  Pcc1ScreenCaptions, Pcc1Pages, PagesOf(Pcc1PageItems, 4))),
        pcc2,
        Case(Row<TCit2_16Frm, TCit2>("CIT-2", Kind::Cit2, "", Kind::Cit2, Company, Cit2Wsp, Cit2Captions,
                                     Cit2ScreenCaptions, Cit2_16Pages, {Cit2Page1Items(), Cit2Page2Items()})),
        Case(Row<TIft1Frm, TIft1>("IFT-1", Kind::Ift1, "", Kind::Ift1, Company, Ift1Wsp, Ift1Captions,
                                  Ift1ScreenCaptions, Ift1Pages, {Ift1Page1Items(), Ift1Page2Items()})),
    };
}

} // namespace form_sides

// The VAT forms and their attachments in the forms table (FormTable.h), the declarations list's order.

#include "FormTable.h"
#include "core/Kinds.h"
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatUEADruk.h"
#include "overprint/vat/FVatUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"
#include "screens/vat/TVat7Frm.h"
#include "screens/vat/TVat7_9Frm.h"
#include "screens/vat/TVatRUE_1Frm.h"
#include "screens/vat/TVatR_7Frm.h"
#include "screens/vat/TVatUEAFrm.h"
#include "screens/vat/TVatUEFrm.h"
#include "screens/vat/TVatZ_4Frm.h"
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

namespace form_sides {

std::vector<FormCase> VatForms() {
    return {
        Case(Row<TVat7_9Frm, TVat7_9>("VAT-7 (9)", Kind::Vat7, "9", Kind::Vat7, Company, Vat7_9Wsp,
                                      Vat7_9Captions, Vat7_9ScreenCaptions, Vat7_9Pages,
                                      {Vat7_9Page1Items(), Vat7_9Page2Items()})),
        Case(Row<TVat7Frm, TVat7>("VAT-7 (8)", Kind::Vat7, "8", Kind::Vat7, Company, Vat7Wsp, Vat7Captions,
                                  Vat7ScreenCaptions, Vat7_8Pages, {Vat7Page1Items(), Vat7Page2Items()})),
        Case(Row<TVatUEFrm, TVatUE>("VAT-UE", Kind::VatUE, "", Kind::VatUE, Company, VatUEWsp, VatUECaptions,
                                    VatUEScreenCaptions, VatUEPages, {VatUEPage1Items(), VatUEPage2Items()},
                                    VatUEClosingCaptions)),
        Case(Row<TVatUEAFrm, TVatUEA>("VAT-UE/A", Kind::VatUEA, "", Kind::VatUE, Company, VatUEAWsp,
                                      VatUEACaptions, VatUEAScreenCaptions, VatUEAPages,
                                      {VatUEAPage1Items(), VatUEAPage2Items()})),
        Case(Row<TVatUEAFrm, TVatUEA>("VAT-UE/B", Kind::VatUEB, "", Kind::VatUE, Company, VatUEBWsp,
                                      VatUEBCaptions, VatUEBScreenCaptions, VatUEBPages,
                                      {VatUEAPage1Items(), VatUEAPage2Items()})),
        Case(Row<TVatR_7Frm, TVatR>("VAT-R", Kind::VatR, "", Kind::VatR, Company, VatRWsp, VatRCaptions,
                                    VatRScreenCaptions, VatRPages, {VatRPage1Items(), VatRPage2Items()})),
        Case(Row<TVatRUE_1Frm, TVatRUE>("VAT-R/UE", Kind::VatRUE, "", Kind::VatR, Company, VatRUEWsp,
                                        VatRUECaptions, VatRUEScreenCaptions, VatRUEPages,
                                        {VatRUEPage1Items()})),
        Case(Row<TVatZ_4Frm, TVatZ_4>("VAT-Z", Kind::VatZ, "", Kind::VatZ, Company, VatZ_4Wsp, VatZ_4Captions,
                                      VatZ_4ScreenCaptions, VatZPages, {VatZ_4Page1Items()})),
    };
}

} // namespace form_sides

// The rows of the VAT forms in the table of declaration forms.

#include "DeclarationFormRows.h"
#include "core/Kinds.h"
#include "overprint/vat/FVat7Druk.h"
#include "overprint/vat/FVat7_9Druk.h"
#include "overprint/vat/FVatRDruk.h"
#include "overprint/vat/FVatRUEDruk.h"
#include "overprint/vat/FVatUEBDruk.h"
#include "overprint/vat/FVatUEDruk.h"
#include "overprint/vat/FVatZ_4Druk.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "records/vat/TVatZ_4.h"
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

namespace declaration_forms {

std::vector<FormEdition> VatEditions() {
    using K = KeyOrder;
    return {
        // VAT-7: edition 9 from 2006; every other stored edition reopens in edition 8,
        // and the overprint prints every edition below 9 with edition 8's routines.
        FormRow(Kind::Vat7, QStringLiteral("9"), Years(2006, Ever), Edition(9), Edition(9), Edition(9),
                Opens<TVat7_9Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentVat7_9),
                {PrintVat7_9Page1, PrintVat7_9Page2}, Vat7_9Pages),
        FormRow(Kind::Vat7, QStringLiteral("8"), Years(Since, 2005), AnyEdition(), Edition(8),
                EditionNumbers(INT_MIN, 8), Opens<TVat7Frm, K::ClientPeriod>(),
                Loads<K::ClientPeriod>(&CurrentVat7), {PrintVat7Page1, PrintVat7Page2}, Vat7_8Pages),

        // VAT-UE and its two kinds of sheet, one edition each.
        FormRow(Kind::VatUE, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatUEFrm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentVatUE),
                {PrintVatUEPage1, PrintVatUEPage2}, VatUEPages),
        FormRow(Kind::VatUEA, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                OpensSheet<TVatUEAFrm, &TVatUEAFrm::ExecuteA>(), Loads<K::MainPit>(&CurrentVatUEA),
                {PrintVatUEAPage1, PrintVatUEAPage2}, VatUEAPages),
        FormRow(Kind::VatUEB, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                OpensSheet<TVatUEAFrm, &TVatUEAFrm::ExecuteB>(), Loads<K::MainPit>(&CurrentVatUEB),
                {PrintVatUEBPage1, PrintVatUEBPage2}, VatUEBPages),
        // VAT-R with its one VAT-R/UE, and VAT-Z: one edition each.
        FormRow(Kind::VatR, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatR_7Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentVatR),
                {PrintVatRPage1, PrintVatRPage2}, VatRPages),
        FormRow(Kind::VatRUE, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatRUE_1Frm, K::MainPit>(), Loads<K::MainPit>(&CurrentVatRUE), {PrintVatRUEPage1},
                VatRUEPages),
        FormRow(Kind::VatZ, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TVatZ_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentVatZ_4), {PrintVatZ_4Page1},
                VatZPages),
    };
}

} // namespace declaration_forms

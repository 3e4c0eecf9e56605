// The rows of the PCC, CIT-2 and IFT-1 forms in the table of declaration forms.

#include "DeclarationFormRows.h"
#include "core/Kinds.h"
#include "overprint/cit/FCit2Druk.h"
#include "overprint/ift/FIft1Druk.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "overprint/pcc/FPcc2Druk.h"
#include "records/CurrentRecords.h"
#include "records/cit/TCit2.h"
#include "records/ift/TIft1.h"
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"
#include "reports/pcc/PccPages.h"
#include "screens/cit/TCit2_16Frm.h"
#include "screens/ift/TIft1Frm.h"
#include "screens/pcc/TPcc1Frm.h"
#include "screens/pcc/TPcc2Frm.h"

namespace declaration_forms {

std::vector<FormEdition> PccCitIftEditions() {
    using K = KeyOrder;
    return {
        // PCC-1 and PCC-2: one edition each.
        FormRow(Kind::Pcc1, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPcc1Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentPcc1),
                {PrintPcc1Page1, PrintPcc1Page2, PrintPcc1Page3, PrintPcc1Page4}, Pcc1Pages),
        FormRow(Kind::Pcc2, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPcc2Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentPCC2), {PrintPcc2Page1},
                Pcc2Pages),
        FormRow(Kind::Cit2, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TCit2_16Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentCit2),
                {PrintCit2Page1, PrintCit2Page2}, Cit2_16Pages),
        FormRow(Kind::Ift1, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TIft1Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentIft1),
                {PrintIft1Page1, PrintIft1Page2}, Ift1Pages),
    };
}

} // namespace declaration_forms

// The rows of the NIP forms and their attachments in the table of declaration forms.

#include "DeclarationFormRows.h"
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
#include "records/CurrentRecords.h"
#include "records/nip/TNip1.h"
#include "records/nip/TNip1A.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2A.h"
#include "records/nip/TNip2A_4.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNip3_4.h"
#include "records/nip/TNipB.h"
#include "records/nip/TNipB_4.h"
#include "records/nip/TNipC.h"
#include "records/nip/TNipC_4.h"
#include "records/nip/TNipD.h"
#include "records/nip/TNipD_4.h"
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

namespace declaration_forms {

std::vector<FormEdition> NipEditions() {
    using K = KeyOrder;
    const EditionMatch never = {EditionMatch::By::Never, {}, 0, 0};
    const EditionMatch nip4 = EditionText(QStringLiteral("4")), nip3 = EditionText(QStringLiteral("3"));
    return {
        // NIP-1, NIP-2 and NIP-3: new ones in edition 4, stored ones by their edition text.
        FormRow(Kind::Nip1, QStringLiteral("4"), AnyEdition(), nip4, nip4, nip4,
                Opens<TNip1_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentNip1_4),
                {PrintNip1_4Page1, PrintNip1_4Page2, PrintNip1_4Page3, PrintNip1_4Page4}, Nip1_4Pages),
        FormRow(Kind::Nip1, QStringLiteral("3"), never, nip3, nip3, nip3, Opens<TNip1_3Frm, K::PitClient>(),
                Loads<K::PitClient>(&CurrentNip1),
                {PrintNip1Page1, PrintNip1Page2, PrintNip1Page3, PrintNip1Page4}, Nip1Pages),
        FormRow(Kind::Nip2, QStringLiteral("4"), AnyEdition(), nip4, nip4, nip4,
                Opens<TNip2_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentNip2_4),
                {PrintNip2_4Page1, PrintNip2_4Page2, PrintNip2_4Page3, PrintNip2_4Page4}, Nip2_4Pages),
        FormRow(Kind::Nip2, QStringLiteral("3"), never, nip3, nip3, nip3, Opens<TNip2Frm, K::PitClient>(),
                Loads<K::PitClient>(&CurrentNip2),
                {PrintNip2Page1, PrintNip2Page2, PrintNip2Page3, PrintNip2Page4}, Nip2Pages),
        FormRow(Kind::Nip3, QStringLiteral("4"), AnyEdition(), nip4, nip4, nip4,
                Opens<TNip3_4Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentNip3_4),
                {PrintNip3_4Page1, PrintNip3_4Page2}, Nip3_4Pages),
        FormRow(Kind::Nip3, QStringLiteral("3"), never, nip3, nip3, nip3, Opens<TNip3_3Frm, K::PitClient>(),
                Loads<K::PitClient>(&CurrentNip3), {PrintNip3Page1, PrintNip3Page2}, Nip3Pages),
        FormRow(Kind::Nip1A, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TNip1AFrm, K::MainPit>(), Loads<K::MainPit>(&CurrentNip1A),
                {PrintNip1APage1, PrintNip1APage2}, Nip1APages),
        Attachment(Kind::Nip2A, QStringLiteral("4"), Opens<TNip2A_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNip2A_4), {PrintNip2A_4Page1, PrintNip2A_4Page2}, Nip2A_4Pages),
        Attachment(Kind::Nip2A, QStringLiteral("3"), Opens<TNip2AFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNip2A), {PrintNip2APage1, PrintNip2APage2}, Nip2APages),
        Attachment(Kind::NipB, QStringLiteral("4"), Opens<TNipB_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipB_4), {PrintNipB_4Page1, PrintNipB_4Page2}, NipB_4Pages),
        Attachment(Kind::NipB, QStringLiteral("3"), Opens<TNipBFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipB), {PrintNipBPage1, PrintNipBPage2}, NipBPages),
        Attachment(Kind::NipC, QStringLiteral("4"), Opens<TNipC_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipC_4), {PrintNipC_4Page1, PrintNipC_4Page2}, NipC_4Pages),
        Attachment(Kind::NipC, QStringLiteral("3"), Opens<TNipCFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipC), {PrintNipCPage1, PrintNipCPage2}, NipCPages),
        Attachment(Kind::NipD, QStringLiteral("4"), Opens<TNipD_4Frm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipD_4), {PrintNipD_4Page1, PrintNipD_4Page2}, NipD_4Pages),
        Attachment(Kind::NipD, QStringLiteral("3"), Opens<TNipDFrm, K::MainPit>(),
                   Loads<K::MainPit>(&CurrentNipD), {PrintNipDPage1, PrintNipDPage2}, NipDPages),
    };
}

} // namespace declaration_forms

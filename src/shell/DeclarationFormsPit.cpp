// The rows of the PIT forms in the table of declaration forms.

#include "DeclarationFormRows.h"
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
#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "records/pit/TPit8A.h"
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

namespace declaration_forms {

std::vector<FormEdition> PitEditions() {
    using K = KeyOrder;
    return {
        // PIT-4: new ones by the year, stored ones by their edition.
        FormRow(Kind::Pit4, QStringLiteral("17"), Years(2006, Ever), Edition(17), Edition(17), Edition(17),
                Opens<TPit4_17Frm, K::FirmaClientPeriod>(), Loads<K::FirmaClientPeriod>(&CurrentPit4_17),
                {PrintPit4_17Page1, PrintPit4_17Page2}, Pit4_17Pages),
        FormRow(Kind::Pit4, QStringLiteral("16"), Years(2005, 2005), Edition(16), Edition(16), Edition(16),
                Opens<TPit4_16Frm, K::FirmaClientPeriod>(), Loads<K::FirmaClientPeriod>(&CurrentPit4_16),
                {PrintPit4_16Page1, PrintPit4_16Page2}, Pit4_16Pages),
        FormRow(Kind::Pit4, QStringLiteral("15"), Years(Since, 2004), Edition(15), Edition(15), Edition(15),
                Opens<TPit4Frm, K::FirmaClientPeriod>(), Loads<K::FirmaClientPeriod>(&CurrentPit4),
                {PrintPit4_15Page1, PrintPit4_15Page2}, Pit4_15Pages),
        // PIT-5 is reopened by its year, not by its stored edition; the overprint prints
        // every edition below 14 with the routines of edition 13.
        FormRow(Kind::Pit5, QStringLiteral("15"), Years(2006, Ever), Years(2006, Ever), Edition(15),
                Edition(15), Opens<TPit5_15Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5_15),
                {PrintPit5_15Page1, PrintPit5_15Page2, PrintPit5_15Page3, PrintPit5_15Page4}, Pit5_15Pages),
        FormRow(Kind::Pit5, QStringLiteral("14"), Years(2005, 2005), Years(2005, 2005), Edition(14),
                Edition(14), Opens<TPit5_14Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5_14),
                {PrintPit5_14Page1, PrintPit5_14Page2, PrintPit5_14Page3, PrintPit5_14Page4}, Pit5_14Pages),
        FormRow(Kind::Pit5, QStringLiteral("13"), Years(Since, 2004), Years(Since, 2004), Edition(13),
                EditionNumbers(INT_MIN, 13), Opens<TPit5Frm, K::ClientPeriod>(),
                Loads<K::ClientPeriod>(&CurrentPit5),
                {PrintPit5Page1, PrintPit5Page2, PrintPit5Page3, PrintPit5Page4}, Pit5_13Pages),
        FormRow(Kind::Pit5L, QStringLiteral("3"), Years(2006, Ever), Edition(3), Edition(3), Edition(3),
                Opens<TPit5L_3Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5L_3),
                {PrintPit5L_3Page1, PrintPit5L_3Page2, PrintPit5L_3Page3}, Pit5L_3Pages),
        FormRow(Kind::Pit5L, QStringLiteral("2"), Years(2005, 2005), Edition(2), Edition(2), Edition(2),
                Opens<TPit5L_2Frm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5L_2),
                {PrintPit5L_2Page1, PrintPit5L_2Page2, PrintPit5L_2Page3}, Pit5L_2Pages),
        FormRow(Kind::Pit5L, QStringLiteral("1"), Years(Since, 2004), Edition(1), Edition(1), Edition(1),
                Opens<TPit5LFrm, K::ClientPeriod>(), Loads<K::ClientPeriod>(&CurrentPit5L),
                {PrintPit5LPage1, PrintPit5LPage2, PrintPit5LPage3}, Pit5L_1Pages),
        // PIT-8A, PIT-13 and PIT-11/8B: one edition each, whatever edition is stored.
        FormRow(Kind::Pit8A, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPit8AFrm, K::PitClientPeriod>(), Loads<K::PitClientPeriod>(&CurrentPit8A),
                {PrintPit8APage1, PrintPit8APage2}, Pit8APages),
        FormRow(Kind::Pit13, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPit13Frm, K::PitClientPeriod>(), Loads<K::PitClientPeriod>(&CurrentPit13),
                {PrintPit13Page1, PrintPit13Page2}, Pit13Pages),
        FormRow(Kind::Pit11, {}, AnyEdition(), AnyEdition(), AnyEdition(), AnyEdition(),
                Opens<TPit11Frm, K::PitClient>(), Loads<K::PitClient>(&CurrentPit11),
                {PrintPit11_12Page1, PrintPit11_12Page2}, Pit11Pages),
    };
}

} // namespace declaration_forms

#include "PageTesting.h"
#include "pcc/PccPageCases.h"
#include "reports/cit/FCit2_16_1Prev.h"
#include "reports/cit/FCit2_16_2Prev.h"
#include "reports/ift/FIft1_1Prev.h"
#include "reports/ift/FIft1_2Prev.h"
#include "reports/nip/FNip1A_3_1Prev.h"
#include "reports/nip/FNip1A_3_2Prev.h"
#include "reports/nip/FNip1_3_1Prev.h"
#include "reports/nip/FNip1_3_2Prev.h"
#include "reports/nip/FNip1_3_3Prev.h"
#include "reports/nip/FNip1_3_4Prev.h"
#include "reports/nip/FNip1_4_1Prev.h"
#include "reports/nip/FNip1_4_2Prev.h"
#include "reports/nip/FNip1_4_3Prev.h"
#include "reports/nip/FNip1_4_4Prev.h"
#include "reports/nip/FNip2A_3_1Prev.h"
#include "reports/nip/FNip2A_3_2Prev.h"
#include "reports/nip/FNip2A_4_1Prev.h"
#include "reports/nip/FNip2A_4_2Prev.h"
#include "reports/nip/FNip2_3_1Prev.h"
#include "reports/nip/FNip2_3_2Prev.h"
#include "reports/nip/FNip2_3_3Prev.h"
#include "reports/nip/FNip2_3_4Prev.h"
#include "reports/nip/FNip2_4_1Prev.h"
#include "reports/nip/FNip2_4_2Prev.h"
#include "reports/nip/FNip2_4_3Prev.h"
#include "reports/nip/FNip2_4_4Prev.h"
#include "reports/nip/FNip3_3_1Prev.h"
#include "reports/nip/FNip3_3_2Prev.h"
#include "reports/nip/FNip3_4_1Prev.h"
#include "reports/nip/FNip3_4_2Prev.h"
#include "reports/nip/FNipB_3_1Prev.h"
#include "reports/nip/FNipB_3_2Prev.h"
#include "reports/nip/FNipB_4_1Prev.h"
#include "reports/nip/FNipB_4_2Prev.h"
#include "reports/nip/FNipC_3_1Prev.h"
#include "reports/nip/FNipC_3_2Prev.h"
#include "reports/nip/FNipC_4_1Prev.h"
#include "reports/nip/FNipC_4_2Prev.h"
#include "reports/nip/FNipD_3_1Prev.h"
#include "reports/nip/FNipD_3_2Prev.h"
#include "reports/nip/FNipD_4_1Prev.h"
#include "reports/nip/FNipD_4_2Prev.h"
#include "reports/pit/FPit11_1_12Prev.h"
#include "reports/pit/FPit11_2_12Prev.h"
#include "reports/pit/FPit13_1_10Prev.h"
#include "reports/pit/FPit13_2_10Prev.h"
#include "reports/pit/FPit4_16_1Prev.h"
#include "reports/pit/FPit4_16_2Prev.h"
#include "reports/pit/FPit4_17_1Prev.h"
#include "reports/pit/FPit4_17_2Prev.h"
#include "reports/pit/FPit4_1Prev.h"
#include "reports/pit/FPit4_2Prev.h"
#include "reports/pit/FPit5L_1Prev.h"
#include "reports/pit/FPit5L_2Prev.h"
#include "reports/pit/FPit5L_2_1Prev.h"
#include "reports/pit/FPit5L_2_2Prev.h"
#include "reports/pit/FPit5L_2_3Prev.h"
#include "reports/pit/FPit5L_3Prev.h"
#include "reports/pit/FPit5L_3_1Prev.h"
#include "reports/pit/FPit5L_3_2Prev.h"
#include "reports/pit/FPit5L_3_3Prev.h"
#include "reports/pit/FPit5_14_1Prev.h"
#include "reports/pit/FPit5_14_2Prev.h"
#include "reports/pit/FPit5_14_3Prev.h"
#include "reports/pit/FPit5_14_4Prev.h"
#include "reports/pit/FPit5_15_1Prev.h"
#include "reports/pit/FPit5_15_2Prev.h"
#include "reports/pit/FPit5_15_3Prev.h"
#include "reports/pit/FPit5_15_4Prev.h"
#include "reports/pit/FPit5_1Prev.h"
#include "reports/pit/FPit5_2Prev.h"
#include "reports/pit/FPit5_3Prev.h"
#include "reports/pit/FPit5_4Prev.h"
#include "reports/pit/FPit8A_1_11Prev.h"
#include "reports/pit/FPit8A_2_11Prev.h"
#include "reports/vat/FVat7_1Prev.h"
#include "reports/vat/FVat7_2Prev.h"
#include "reports/vat/FVat7_9_1Prev.h"
#include "reports/vat/FVat7_9_2Prev.h"
#include "reports/vat/FVatRUE_1_1Prev.h"
#include "reports/vat/FVatR_1_7Prev.h"
#include "reports/vat/FVatR_2_7Prev.h"
#include "reports/vat/FVatUEA_1Prev.h"
#include "reports/vat/FVatUEA_2Prev.h"
#include "reports/vat/FVatUEB_1Prev.h"
#include "reports/vat/FVatUEB_2Prev.h"
#include "reports/vat/FVatUE_1Prev.h"
#include "reports/vat/FVatUE_2Prev.h"
#include "reports/vat/FVatZ_4Prev.h"

const std::vector<PageCase>& AllPageCases() {
    static const std::vector<PageCase> cases = {
        CaseOf<TCit2_16_1Prev>("CIT-2 (16) page 1"),
        CaseOf<TCit2_16_2Prev>("CIT-2 (16) page 2"),
        CaseOf<TIft1_1Prev>("IFT-1 page 1"),
        CaseOf<TIft1_2Prev>("IFT-1 page 2"),
        CaseOf<TVat7_9_1Prev>("VAT-7 (9) page 1"),
        CaseOf<TVat7_9_2Prev>("VAT-7 (9) page 2"),
        CaseOf<TVat7_1Prev>("VAT-7 (8) page 1"),
        CaseOf<TVat7_2Prev>("VAT-7 (8) page 2"),
        CaseOf<TVatR_1_7Prev>("VAT-R page 1"),
        CaseOf<TVatR_2_7Prev>("VAT-R page 2"),
        CaseOf<TVatRUE_1_1Prev>("VAT-R/UE page 1"),
        CaseOf<TVatZ_4Prev>("VAT-Z page 1"),
        CaseOf<TPit5_15_1Prev>("PIT-5 (15) page 1"),
        CaseOf<TPit5_15_2Prev>("PIT-5 (15) page 2"),
        CaseOf<TPit5_15_3Prev>("PIT-5 (15) page 3"),
        CaseOf<TPit5_15_4Prev>("PIT-5 (15) page 4"),
        CaseOf<TPit5_14_1Prev>("PIT-5 (14) page 1"),
        CaseOf<TPit5_14_2Prev>("PIT-5 (14) page 2"),
        CaseOf<TPit5_14_3Prev>("PIT-5 (14) page 3"),
        CaseOf<TPit5_14_4Prev>("PIT-5 (14) page 4"),
        CaseOf<TPit5_1Prev>("PIT-5 (13) page 1"),
        CaseOf<TPit5_2Prev>("PIT-5 (13) page 2"),
        CaseOf<TPit5_3Prev>("PIT-5 (13) page 3"),
        CaseOf<TPit5_4Prev>("PIT-5 (13) page 4"),
        CaseOf<TPit8A_1_11Prev>("PIT-8A page 1"),
        CaseOf<TPit8A_2_11Prev>("PIT-8A page 2"),
        CaseOf<TPit11_1_12Prev>("PIT-11/8B page 1"),
        CaseOf<TPit11_2_12Prev>("PIT-11/8B page 2"),
        CaseOf<TPit13_1_10Prev>("PIT-13 page 1"),
        CaseOf<TPit13_2_10Prev>("PIT-13 page 2"),
        CaseOf<TVatUE_1Prev>("VAT-UE page 1"),
        CaseOf<TVatUE_2Prev>("VAT-UE page 2"),
        CaseOf<TVatUEA_1Prev>("VAT-UE/A page 1"),
        CaseOf<TVatUEA_2Prev>("VAT-UE/A page 2"),
        CaseOf<TVatUEB_1Prev>("VAT-UE/B page 1"),
        CaseOf<TVatUEB_2Prev>("VAT-UE/B page 2"),
        CaseOf<TPit4_15_1Prev>("PIT-4 (15) page 1"),
        CaseOf<TPit4_15_2Prev>("PIT-4 (15) page 2"),
        CaseOf<TPit4_16_1Prev>("PIT-4 (16) page 1"),
        CaseOf<TPit4_16_2Prev>("PIT-4 (16) page 2"),
        CaseOf<TPit4_17_1Prev>("PIT-4 (17) page 1"),
        CaseOf<TPit4_17_2Prev>("PIT-4 (17) page 2"),
        CaseOf<TPit5L_3_1Prev>("PIT-5L (3) page 1"),
        CaseOf<TPit5L_3_2Prev>("PIT-5L (3) page 2"),
        CaseOf<TPit5L_3_3Prev>("PIT-5L (3) page 3"),
        CaseOf<TPit5L_2_1Prev>("PIT-5L (2) page 1"),
        CaseOf<TPit5L_2_2Prev>("PIT-5L (2) page 2"),
        CaseOf<TPit5L_2_3Prev>("PIT-5L (2) page 3"),
        CaseOf<TPit5L_1Prev>("PIT-5L (1) page 1"),
        CaseOf<TPit5L_2Prev>("PIT-5L (1) page 2"),
        CaseOf<TPit5L_3Prev>("PIT-5L (1) page 3"),
        CaseOf<TPCC1_1_4Prev>("PCC-1 page 1"),
        Pcc1Page2Case(),
        CaseOf<TPCC1_3_4Prev>("PCC-1 page 3"),
        CaseOf<TPCC1_4_4Prev>("PCC-1 page 4"),
        CaseOf<TPcc2Prev>("PCC-2 page 1"),
        CaseOf<TNip1_3_1Prev>("NIP-1 (3) page 1"),
        CaseOf<TNip1_3_2Prev>("NIP-1 (3) page 2"),
        CaseOf<TNip1_3_3Prev>("NIP-1 (3) page 3"),
        CaseOf<TNip1_3_4Prev>("NIP-1 (3) page 4"),
        CaseOf<TNip2_3_1Prev>("NIP-2 (3) page 1"),
        CaseOf<TNip2_3_2Prev>("NIP-2 (3) page 2"),
        CaseOf<TNip2_3_3Prev>("NIP-2 (3) page 3"),
        CaseOf<TNip2_3_4Prev>("NIP-2 (3) page 4"),
        CaseOf<TNip3_3_1Prev>("NIP-3 (3) page 1"),
        CaseOf<TNip3_3_2Prev>("NIP-3 (3) page 2"),
        CaseOf<TNip1A_3_1Prev>("NIP-1/A (3) page 1"),
        CaseOf<TNip1A_3_2Prev>("NIP-1/A (3) page 2"),
        CaseOf<TNip2A_3_1Prev>("NIP-2/A (3) page 1"),
        CaseOf<TNip2A_3_2Prev>("NIP-2/A (3) page 2"),
        CaseOf<TNipB_3_1Prev>("NIP-B (3) page 1"),
        CaseOf<TNipB_3_2Prev>("NIP-B (3) page 2"),
        CaseOf<TNipC_3_1Prev>("NIP-C (3) page 1"),
        CaseOf<TNipC_3_2Prev>("NIP-C (3) page 2"),
        CaseOf<TNipD_3_1Prev>("NIP-D (3) page 1"),
        CaseOf<TNipD_3_2Prev>("NIP-D (3) page 2"),
        CaseOf<TNip1_4_1Prev>("NIP-1 (4) page 1"),
        CaseOf<TNip1_4_2Prev>("NIP-1 (4) page 2"),
        CaseOf<TNip1_4_3Prev>("NIP-1 (4) page 3"),
        CaseOf<TNip1_4_4Prev>("NIP-1 (4) page 4"),
        CaseOf<TNip2_4_1Prev>("NIP-2 (4) page 1"),
        CaseOf<TNip2_4_2Prev>("NIP-2 (4) page 2"),
        CaseOf<TNip2_4_3Prev>("NIP-2 (4) page 3"),
        CaseOf<TNip2_4_4Prev>("NIP-2 (4) page 4"),
        CaseOf<TNip3_4_1Prev>("NIP-3 (4) page 1"),
        CaseOf<TNip3_4_2Prev>("NIP-3 (4) page 2"),
        CaseOf<TNip2A_4_1Prev>("NIP-2/A (4) page 1"),
        CaseOf<TNip2A_4_2Prev>("NIP-2/A (4) page 2"),
        CaseOf<TNipB_4_1Prev>("NIP-B (4) page 1"),
        CaseOf<TNipB_4_2Prev>("NIP-B (4) page 2"),
        CaseOf<TNipC_4_1Prev>("NIP-C (4) page 1"),
        CaseOf<TNipC_4_2Prev>("NIP-C (4) page 2"),
        CaseOf<TNipD_4_1Prev>("NIP-D (4) page 1"),
        CaseOf<TNipD_4_2Prev>("NIP-D (4) page 2"),
    };
    return cases;
}

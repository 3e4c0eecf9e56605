#include "CurrentRecords.h"

#include "cit/TCit2.h"
#include "ift/TIft1.h"
#include "nip/TNip1.h"
#include "nip/TNip1A.h"
#include "nip/TNip1_4.h"
#include "nip/TNip2.h"
#include "nip/TNip2A.h"
#include "nip/TNip2A_4.h"
#include "nip/TNip2_4.h"
#include "nip/TNip3.h"
#include "nip/TNip3_4.h"
#include "nip/TNipB.h"
#include "nip/TNipB_4.h"
#include "nip/TNipC.h"
#include "nip/TNipC_4.h"
#include "nip/TNipD.h"
#include "nip/TNipD_4.h"
#include "pcc/TPCC2.h"
#include "pcc/TPcc1.h"
#include "pit/TPit11.h"
#include "pit/TPit13.h"
#include "pit/TPit4.h"
#include "pit/TPit4_16.h"
#include "pit/TPit4_17.h"
#include "pit/TPit5.h"
#include "pit/TPit5L.h"
#include "pit/TPit5L_2.h"
#include "pit/TPit5L_3.h"
#include "pit/TPit5_14.h"
#include "pit/TPit5_15.h"
#include "pit/TPit8A.h"
#include "vat/TVatR.h"
#include "vat/TVatRUE.h"
#include "vat/TVatUE.h"
#include "vat/TVatUEA.h"
#include "vat/TVatZ_4.h"
#include "vat/Vat7.h"
#include "vat/Vat7_9.h"

#include <tuple>

TNip1* CurrentNip1 = nullptr;
TNip1_4* CurrentNip1_4 = nullptr;
TNip2* CurrentNip2 = nullptr;
TNip2_4* CurrentNip2_4 = nullptr;
TNip3* CurrentNip3 = nullptr;
TNip3_4* CurrentNip3_4 = nullptr;
TNip1A* CurrentNip1A = nullptr;
TNip2A* CurrentNip2A = nullptr;
TNip2A_4* CurrentNip2A_4 = nullptr;
TNipB* CurrentNipB = nullptr;
TNipB_4* CurrentNipB_4 = nullptr;
TNipC* CurrentNipC = nullptr;
TNipC_4* CurrentNipC_4 = nullptr;
TNipD* CurrentNipD = nullptr;
TNipD_4* CurrentNipD_4 = nullptr;
TPit4* CurrentPit4 = nullptr;
TPit4_16* CurrentPit4_16 = nullptr;
TPit4_17* CurrentPit4_17 = nullptr;
TPit5* CurrentPit5 = nullptr;
TPit5_14* CurrentPit5_14 = nullptr;
TPit5_15* CurrentPit5_15 = nullptr;
TPit5L* CurrentPit5L = nullptr;
TPit5L_2* CurrentPit5L_2 = nullptr;
TPit5L_3* CurrentPit5L_3 = nullptr;
TPit8A* CurrentPit8A = nullptr;
TPit11* CurrentPit11 = nullptr;
TPit13* CurrentPit13 = nullptr;
TVatR* CurrentVatR = nullptr;
TVatZ_4* CurrentVatZ_4 = nullptr;
TVatRUE* CurrentVatRUE = nullptr;
TVat7* CurrentVat7 = nullptr;
TVat7_9* CurrentVat7_9 = nullptr;
TVatUE* CurrentVatUE = nullptr;
TVatUEA* CurrentVatUEA = nullptr;
TVatUEB* CurrentVatUEB = nullptr;
TPcc1* CurrentPcc1 = nullptr;
TPCC2* CurrentPCC2 = nullptr;
TCit2* CurrentCit2 = nullptr;
TIft1* CurrentIft1 = nullptr;

namespace {

// Sets every pointer to the record of the same place in the tuple, or to null.
template <class Tuple, std::size_t... I> void Publish(Tuple* records, std::index_sequence<I...>) {
    auto pointers = std::tie(
        CurrentNip1, CurrentNip1_4, CurrentNip2, CurrentNip2_4, CurrentNip3, CurrentNip3_4, CurrentNip1A,
        CurrentNip2A, CurrentNip2A_4, CurrentNipB, CurrentNipB_4, CurrentNipC, CurrentNipC_4, CurrentNipD,
        CurrentNipD_4, CurrentPit4, CurrentPit4_16, CurrentPit4_17, CurrentPit5, CurrentPit5_14,
        CurrentPit5_15, CurrentPit5L, CurrentPit5L_2, CurrentPit5L_3, CurrentPit8A, CurrentPit11,
        CurrentPit13, CurrentVatR, CurrentVatZ_4, CurrentVatRUE, CurrentVat7, CurrentVat7_9, CurrentVatUE,
        CurrentVatUEA, CurrentVatUEB, CurrentPcc1, CurrentPCC2, CurrentCit2, CurrentIft1);
    ((std::get<I>(pointers) = records ? &std::get<I>(*records) : nullptr), ...);
}

} // namespace

struct CurrentRecords::Owned {
    std::tuple<TNip1, TNip1_4, TNip2, TNip2_4, TNip3, TNip3_4, TNip1A, TNip2A, TNip2A_4, TNipB, TNipB_4,
               TNipC, TNipC_4, TNipD, TNipD_4, TPit4, TPit4_16, TPit4_17, TPit5, TPit5_14, TPit5_15, TPit5L,
               TPit5L_2, TPit5L_3, TPit8A, TPit11, TPit13, TVatR, TVatZ_4, TVatRUE, TVat7, TVat7_9, TVatUE,
               TVatUEA, TVatUEB, TPcc1, TPCC2, TCit2, TIft1>
        records;
};

CurrentRecords::CurrentRecords() : owned_(std::make_unique<Owned>()) {
    using Records = decltype(owned_->records);
    Publish<Records>(&owned_->records, std::make_index_sequence<std::tuple_size_v<Records>>());
}

CurrentRecords::~CurrentRecords() {
    using Records = decltype(owned_->records);
    Publish<Records>(nullptr, std::make_index_sequence<std::tuple_size_v<Records>>());
}

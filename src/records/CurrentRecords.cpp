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

#define EWIDAR_DEFINE_CURRENT(R, Name) PublishedAs<R>::Type* Name = nullptr;
EWIDAR_CURRENT_RECORDS(EWIDAR_DEFINE_CURRENT)
#undef EWIDAR_DEFINE_CURRENT

struct CurrentRecords::Owned {
#define EWIDAR_OWN(R, Name) R Name;
    EWIDAR_CURRENT_RECORDS(EWIDAR_OWN)
#undef EWIDAR_OWN
};

CurrentRecords::CurrentRecords() : owned_(std::make_unique<Owned>()) {
#define EWIDAR_PUBLISH(R, Name) ::Name = &owned_->Name;
    EWIDAR_CURRENT_RECORDS(EWIDAR_PUBLISH)
#undef EWIDAR_PUBLISH
}

CurrentRecords::~CurrentRecords() {
#define EWIDAR_CLEAR(R, Name) ::Name = nullptr;
    EWIDAR_CURRENT_RECORDS(EWIDAR_CLEAR)
#undef EWIDAR_CLEAR
}

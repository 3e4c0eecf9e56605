// Every NIP record: its field table is consistent and names what the screens, overprint
// units and report pages read, and every stored member survives save -> load.

#include "NipTesting.h"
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

namespace {

template <class R> class NipRoundTripTest : public RecordTest {
protected:
    // A record keyed to a client of its register and, for an attachment, to a main
    // declaration of that client.
    R Keyed() {
        if (client_ == 0)
            client_ = AddRegisterRow(record::IsFirma(R()), {});
        R r;
        r.PodatId = client_;
        if constexpr (requires { r.GlPitId; }) {
            if (main_ == 0) {
                StoredDeclaration main;
                main.PodatId = client_;
                main.Symbol = record::IsFirma(r) ? "N2" : "N1";
                main.Wersja = R::Wersja;
                main_ = main.Store();
            }
            r.GlPitId = main_;
        }
        return r;
    }

private:
    int client_ = 0;
    int main_ = 0;
};

using Records = ::testing::Types<TNip1_4, TNip1, TNip1A, TNip2_4, TNip2, TNip2A_4, TNip2A, TNip3_4, TNip3,
                                 TNipB_4, TNipB, TNipC_4, TNipC, TNipD_4, TNipD>;
TYPED_TEST_SUITE(NipRoundTripTest, Records);

TYPED_TEST(NipRoundTripTest, TheTableIsConsistentAndEveryStoredMemberRoundTrips) {
    ExpectFieldTableConsistent<TypeParam>();
    ExpectNipRoundTrip<TypeParam>([this] { return this->Keyed(); });
}

TEST(NipMemberNames, WhatOtherPartsReadIsThere) {
    ExpectFieldTableConsistent<TNip1_4>(
        {"P1", "P4_2", "P21_8", "P21_20", "P36", "P60", "P62_3", "P122", "P124_7", "P129"});
}

} // namespace

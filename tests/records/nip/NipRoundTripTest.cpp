// The main NIP declarations of both editions: their tables and a save -> load of every
// stored member (the attachments in NipRoundTripAttachmentsTest.cpp and
// NipRoundTripSheetsTest.cpp).

#include "NipRoundTrip.h"

#include "records/nip/TNip1.h"
#include "records/nip/TNip1_4.h"
#include "records/nip/TNip2.h"
#include "records/nip/TNip2_4.h"
#include "records/nip/TNip3.h"
#include "records/nip/TNip3_4.h"

namespace {

using Records = ::testing::Types<TNip1_4, TNip1, TNip2_4, TNip2, TNip3_4, TNip3>;
INSTANTIATE_TYPED_TEST_SUITE_P(Main, NipRoundTripTest, Records);

TEST(NipMemberNames, WhatOtherPartsReadIsThere) {
    ExpectFieldTableConsistent<TNip1_4>(
        {"P1", "P4_2", "P21_8", "P21_20", "P36", "P60", "P62_3", "P122", "P124_7", "P129"});
}

} // namespace

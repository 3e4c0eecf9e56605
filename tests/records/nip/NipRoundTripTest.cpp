// The main NIP declarations of both editions: their tables and a save -> load of every
// stored member (the attachments in NipRoundTripAttachmentsTest.cpp and
// NipRoundTripSheetsTest.cpp).

#include "NipRoundTrip.h"

#include "NipEditions.h"

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Main, NipRoundTripTest, NipMainRecords);

TEST(NipMemberNames, WhatOtherPartsReadIsThere) {
    RecordsOver<NipRecords, Nip1Form>::Each([]<class R>() {
        ExpectFieldTableConsistent<R>(
            {"P1", "P4_2", "P21_8", "P21_20", "P36", "P60", "P62_3", "P122", "P124_7", "P129"});
    });
}

} // namespace
